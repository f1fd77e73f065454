// The page's texts in English, German and Spanish; the page takes the first of the browser's
// languages it has. Keys name what a text is for; "{0}" stands for a value put in.
"use strict";
const KelvorTexts = {
  en: {
    tagline: "Natural selection at work on text.",
    help: "Help",
    helpTip: "How Kelvor works (F1)",
    tankTitle: "Kelvor Tank",
    tankLabel: "The tank: every critter is a label showing its string",
    pausedNote: "Paused",
    controls: "Controls",
    target: "Target",
    targetTip: "The sentence the critters evolve toward. Every critter is scored against it again before the next cycle.",
    fitness: "Fitness",
    fitnessTip: "The average fitness of the critters: the target's length less the edits that turn a critter's string into the target. The best there is equals the target's length; below zero, a string needs more edits than the target has letters.",
    births: "Births",
    birthsTip: "How many critters have been born since the start.",
    food: "Food",
    foodTip: "The food shared by all critters each cycle: more food keeps more critters alive. A whole number; text that is none counts as 80.",
    cycles: "Cycles",
    cyclesTip: "How many cycles have run; at 1x, ten a second.",
    population: "Population",
    populationTip: "How many critters were fed in the last cycle, before its deaths.",
    plague: "Plague",
    plagueTip: "Kill all but the five newest critters (Alt+P).",
    pause: "Pause",
    resume: "Resume",
    pauseTip: "Stop the clock, or start it again (Space).",
    step: "Step",
    stepTip: "While paused, run exactly one cycle (S).",
    speed: "Speed",
    speedTip: "Cycles a second: 1x is ten a second; the fastest draws at most once a frame.",
    fastest: "As fast as it goes",
    newRun: "New Run",
    newRunTip: "Start again from one critter, keeping the target, the food and selection (N).",
    newRunText: "A new run from one critter, with the target, the food and selection as they are. The same seed gives the same run.",
    seed: "Seed",
    seedError: "The seed is a whole number from 0 to 4294967295.",
    start: "Start",
    cancel: "Cancel",
    selection: "Selection",
    selectionTip: "Checked: fitter critters gain more energy. Unchecked, from the next cycle on: every critter gets its food share alone, as if all were average (Alt+L).",
    saveRun: "Save Run",
    saveRunTip: "Save the run so far as a .kelvor-run file, which kelvor-sim --replay and this page replay exactly.",
    openRun: "Open Run",
    openRunTip: "Replay a saved .kelvor-run file to its last cycle, paused.",
    opened: "Replayed {0} to cycle {1}, paused.",
    openError: "Cannot open {0}: {1}. The run goes on as it was.",
    saved: "Saved {0}.",
    chart: "Live Chart",
    chartLabel: "Average and best fitness, the target's length and the population over the run",
    average: "average fitness",
    best: "best fitness",
    targetLength: "target length",
    close: "Close",
    loading: "Loading...",
    decimalSeparator: ".",
    helpHtml: `<h2 id="help-title">How Kelvor works</h2>
<p>Each label drifting in the tank is a <b>critter</b>: a short string, its genome. The run starts from one critter, <i>a</i>, and ten times a second (at 1x) runs a <b>cycle</b>. Over many cycles the strings drift toward the sentence you type as the <b>Target</b>, although no critter is ever told what it is.</p>
<h3>Fitness</h3>
<p>A critter's fitness is the target's length less the number of edits (letters put in, taken out or changed) that turn its string into the target; a letter in the wrong case costs half an edit. A critter that spells the target exactly scores the target's length, the best there is. A negative fitness means the string needs more edits than the target has letters. <b>Fitness</b> shows the average over all critters.</p>
<h3>One cycle</h3>
<ol><li>The average fitness is worked out.</li>
<li><b>Births</b>: every critter with enough energy splits in two. One child in ten carries one random edit; every child's colour shifts a little.</li>
<li><b>Feeding</b>: every critter gains the amount by which its fitness beats the average, plus its share of the <b>Food</b>, with some luck either way. Fitter critters split sooner; the others starve. More food keeps more critters alive.</li>
<li><b>Deaths</b>: critters out of energy die, and old critters die by chance.</li></ol>
<p>No critter aims at the target: the fitter ones simply leave more offspring. That is natural selection.</p>
<h3>The controls</h3>
<ul><li><b>Target</b>, <b>Food</b>: type; every critter is scored against a new target before the next cycle.</li>
<li><b>Plague</b> (Alt+P): kills all but the five newest critters.</li>
<li><b>Pause</b>/<b>Resume</b> (Space) and <b>Step</b> (S): stop the clock and run one cycle at a time.</li>
<li><b>Speed</b>: from 0.5x to 10x the ten cycles a second, or as fast as it goes.</li>
<li><b>New Run</b> (N): a new start from one critter, with a seed of your choice; the same seed gives the same run.</li>
<li><b>Selection</b> (Alt+L): unchecked, from the next cycle on every critter gets its food share alone, as if all were average: compare how the average fitness fares.</li>
<li><b>Save Run</b>, <b>Open Run</b>: a .kelvor-run file keeps the seed and everything you did; <code>kelvor-sim --replay FILE</code> and this page replay it exactly.</li></ul>
<h3>The live chart</h3>
<p>The upper panel plots the average fitness (solid), the best (dashed) and the target's length (dotted); the lower one the population, cycle by cycle. Grey lines mark edits, plagues and selection switched on or off.</p>
<p>The keys work whenever the focus is not in a text field; Tab moves between the controls, F1 opens this page.</p>`,
  },
  de: {
    tagline: "Natürliche Auslese am Werk – an Text.",
    help: "Hilfe",
    helpTip: "Wie Kelvor funktioniert (F1)",
    tankTitle: "Kelvor-Becken",
    tankLabel: "Das Becken: Jede Kreatur ist eine Beschriftung mit ihrer Zeichenkette",
    pausedNote: "Angehalten",
    controls: "Steuerung",
    target: "Ziel",
    targetTip: "Der Satz, zu dem sich die Kreaturen hin entwickeln. Vor dem nächsten Zyklus wird jede Kreatur neu an ihm gemessen.",
    fitness: "Fitness",
    fitnessTip: "Die durchschnittliche Fitness der Kreaturen: die Länge des Ziels abzüglich der Änderungen, die die Zeichenkette einer Kreatur in das Ziel verwandeln. Der beste mögliche Wert ist die Länge des Ziels; unter null braucht eine Zeichenkette mehr Änderungen, als das Ziel Buchstaben hat.",
    births: "Geburten",
    birthsTip: "Wie viele Kreaturen seit dem Start geboren wurden.",
    food: "Futter",
    foodTip: "Das Futter, das sich alle Kreaturen in jedem Zyklus teilen: Mehr Futter hält mehr Kreaturen am Leben. Eine ganze Zahl; ein Text, der keine ist, zählt als 80.",
    cycles: "Zyklen",
    cyclesTip: "Wie viele Zyklen gelaufen sind; bei 1x zehn in der Sekunde.",
    population: "Population",
    populationTip: "Wie viele Kreaturen im letzten Zyklus gefüttert wurden, vor seinen Toden.",
    plague: "Pest",
    plagueTip: "Alle Kreaturen bis auf die fünf jüngsten töten (Alt+P).",
    pause: "Anhalten",
    resume: "Fortsetzen",
    pauseTip: "Die Uhr anhalten oder wieder starten (Leertaste).",
    step: "Schritt",
    stepTip: "Im angehaltenen Zustand genau einen Zyklus rechnen (S).",
    speed: "Tempo",
    speedTip: "Zyklen pro Sekunde: 1x sind zehn in der Sekunde; am schnellsten wird höchstens einmal pro Bild gezeichnet.",
    fastest: "So schnell es geht",
    newRun: "Neuer Lauf",
    newRunTip: "Neu beginnen mit einer Kreatur; Ziel, Futter und Auslese bleiben (N).",
    newRunText: "Ein neuer Lauf mit einer Kreatur, mit Ziel, Futter und Auslese, wie sie sind. Derselbe Startwert ergibt denselben Lauf.",
    seed: "Startwert",
    seedError: "Der Startwert ist eine ganze Zahl von 0 bis 4294967295.",
    start: "Starten",
    cancel: "Abbrechen",
    selection: "Auslese",
    selectionTip: "Angehakt: Fittere Kreaturen gewinnen mehr Energie. Nicht angehakt, ab dem nächsten Zyklus: Jede Kreatur bekommt nur ihren Futteranteil, als wären alle durchschnittlich (Alt+L).",
    saveRun: "Lauf speichern",
    saveRunTip: "Den bisherigen Lauf als .kelvor-run-Datei speichern, die kelvor-sim --replay und diese Seite genau wiederholen.",
    openRun: "Lauf öffnen",
    openRunTip: "Eine gespeicherte .kelvor-run-Datei bis zu ihrem letzten Zyklus wiederholen, angehalten.",
    opened: "{0} bis Zyklus {1} wiederholt, angehalten.",
    openError: "{0} kann nicht geöffnet werden: {1}. Der Lauf geht weiter wie bisher.",
    saved: "{0} gespeichert.",
    chart: "Live-Diagramm",
    chartLabel: "Durchschnittliche und beste Fitness, die Länge des Ziels und die Population im Lauf",
    average: "durchschnittliche Fitness",
    best: "beste Fitness",
    targetLength: "Länge des Ziels",
    close: "Schließen",
    loading: "Wird geladen...",
    decimalSeparator: ",",
    helpHtml: `<h2 id="help-title">Wie Kelvor funktioniert</h2>
<p>Jede Beschriftung, die durch das Becken treibt, ist eine <b>Kreatur</b>: eine kurze Zeichenkette, ihr Genom. Der Lauf beginnt mit einer Kreatur, <i>a</i>, und rechnet zehnmal in der Sekunde (bei 1x) einen <b>Zyklus</b>. Über viele Zyklen treiben die Zeichenketten auf den Satz zu, den Sie als <b>Ziel</b> eintippen, obwohl keiner Kreatur je gesagt wird, was er lautet.</p>
<h3>Fitness</h3>
<p>Die Fitness einer Kreatur ist die Länge des Ziels abzüglich der Zahl der Änderungen (Buchstaben einfügen, entfernen oder ersetzen), die ihre Zeichenkette in das Ziel verwandeln; ein Buchstabe in falscher Groß- oder Kleinschreibung kostet eine halbe Änderung. Eine Kreatur, die das Ziel genau trifft, erreicht die Länge des Ziels, den besten möglichen Wert. Eine negative Fitness heißt: Die Zeichenkette braucht mehr Änderungen, als das Ziel Buchstaben hat. <b>Fitness</b> zeigt den Durchschnitt über alle Kreaturen.</p>
<h3>Ein Zyklus</h3>
<ol><li>Die durchschnittliche Fitness wird berechnet.</li>
<li><b>Geburten</b>: Jede Kreatur mit genug Energie teilt sich in zwei. Jedes zehnte Kind trägt eine zufällige Änderung; die Farbe jedes Kindes verschiebt sich ein wenig.</li>
<li><b>Fütterung</b>: Jede Kreatur gewinnt so viel, wie ihre Fitness den Durchschnitt übertrifft, dazu ihren Anteil am <b>Futter</b>, mit etwas Glück oder Pech. Fittere Kreaturen teilen sich früher; die anderen verhungern. Mehr Futter hält mehr Kreaturen am Leben.</li>
<li><b>Tode</b>: Kreaturen ohne Energie sterben, und alte Kreaturen sterben zufällig.</li></ol>
<p>Keine Kreatur zielt auf das Ziel: Die fitteren hinterlassen einfach mehr Nachkommen. Das ist natürliche Auslese.</p>
<h3>Die Bedienelemente</h3>
<ul><li><b>Ziel</b>, <b>Futter</b>: tippen; vor dem nächsten Zyklus wird jede Kreatur an einem neuen Ziel gemessen.</li>
<li><b>Pest</b> (Alt+P): tötet alle Kreaturen bis auf die fünf jüngsten.</li>
<li><b>Anhalten</b>/<b>Fortsetzen</b> (Leertaste) und <b>Schritt</b> (S): die Uhr anhalten und Zyklus für Zyklus rechnen.</li>
<li><b>Tempo</b>: von 0,5x bis 10x der zehn Zyklen pro Sekunde, oder so schnell es geht.</li>
<li><b>Neuer Lauf</b> (N): ein neuer Start mit einer Kreatur und einem Startwert Ihrer Wahl; derselbe Startwert ergibt denselben Lauf.</li>
<li><b>Auslese</b> (Alt+L): nicht angehakt bekommt ab dem nächsten Zyklus jede Kreatur nur ihren Futteranteil, als wären alle durchschnittlich: Vergleichen Sie, wie es der durchschnittlichen Fitness ergeht.</li>
<li><b>Lauf speichern</b>, <b>Lauf öffnen</b>: Eine .kelvor-run-Datei hält den Startwert und alles fest, was Sie getan haben; <code>kelvor-sim --replay DATEI</code> und diese Seite wiederholen ihn genau.</li></ul>
<h3>Das Live-Diagramm</h3>
<p>Oben die durchschnittliche Fitness (durchgezogen), die beste (gestrichelt) und die Länge des Ziels (gepunktet); unten die Population, Zyklus für Zyklus. Graue Linien markieren Änderungen, Pestzüge und das Ein- und Ausschalten der Auslese.</p>
<p>Die Tasten wirken, solange der Fokus nicht in einem Textfeld steht; Tab wechselt zwischen den Bedienelementen, F1 öffnet diese Seite.</p>`,
  },
  es: {
    tagline: "La selección natural en acción sobre texto.",
    help: "Ayuda",
    helpTip: "Cómo funciona Kelvor (F1)",
    tankTitle: "Tanque de Kelvor",
    tankLabel: "El tanque: cada criatura es una etiqueta con su cadena",
    pausedNote: "En pausa",
    controls: "Controles",
    target: "Objetivo",
    targetTip: "La frase hacia la que evolucionan las criaturas. Antes del siguiente ciclo se vuelve a puntuar cada criatura contra ella.",
    fitness: "Aptitud",
    fitnessTip: "La aptitud media de las criaturas: la longitud del objetivo menos las ediciones que convierten la cadena de una criatura en el objetivo. El máximo es la longitud del objetivo; por debajo de cero, una cadena necesita más ediciones que letras tiene el objetivo.",
    births: "Nacimientos",
    birthsTip: "Cuántas criaturas han nacido desde el inicio.",
    food: "Comida",
    foodTip: "La comida que comparten todas las criaturas en cada ciclo: más comida mantiene vivas a más criaturas. Un número entero; un texto que no lo es cuenta como 80.",
    cycles: "Ciclos",
    cyclesTip: "Cuántos ciclos se han ejecutado; a 1x, diez por segundo.",
    population: "Población",
    populationTip: "Cuántas criaturas se alimentaron en el último ciclo, antes de sus muertes.",
    plague: "Plaga",
    plagueTip: "Matar a todas las criaturas salvo las cinco más nuevas (Alt+P).",
    pause: "Pausa",
    resume: "Reanudar",
    pauseTip: "Detener el reloj o ponerlo en marcha de nuevo (Espacio).",
    step: "Paso",
    stepTip: "En pausa, ejecutar exactamente un ciclo (S).",
    speed: "Velocidad",
    speedTip: "Ciclos por segundo: 1x son diez por segundo; lo más rápido dibuja como mucho una vez por fotograma.",
    fastest: "Lo más rápido posible",
    newRun: "Nueva ejecución",
    newRunTip: "Empezar de nuevo con una criatura, conservando el objetivo, la comida y la selección (N).",
    newRunText: "Una nueva ejecución con una criatura, con el objetivo, la comida y la selección tal como están. La misma semilla da la misma ejecución.",
    seed: "Semilla",
    seedError: "La semilla es un número entero de 0 a 4294967295.",
    start: "Empezar",
    cancel: "Cancelar",
    selection: "Selección",
    selectionTip: "Marcada: las criaturas más aptas ganan más energía. Sin marcar, desde el siguiente ciclo: cada criatura recibe solo su parte de comida, como si todas fueran medias (Alt+L).",
    saveRun: "Guardar ejecución",
    saveRunTip: "Guardar la ejecución hasta ahora como archivo .kelvor-run, que kelvor-sim --replay y esta página repiten exactamente.",
    openRun: "Abrir ejecución",
    openRunTip: "Repetir un archivo .kelvor-run guardado hasta su último ciclo, en pausa.",
    opened: "{0} repetido hasta el ciclo {1}, en pausa.",
    openError: "No se puede abrir {0}: {1}. La ejecución sigue como estaba.",
    saved: "{0} guardado.",
    chart: "Gráfico en vivo",
    chartLabel: "Aptitud media y mejor, la longitud del objetivo y la población a lo largo de la ejecución",
    average: "aptitud media",
    best: "mejor aptitud",
    targetLength: "longitud del objetivo",
    close: "Cerrar",
    loading: "Cargando...",
    decimalSeparator: ",",
    helpHtml: `<h2 id="help-title">Cómo funciona Kelvor</h2>
<p>Cada etiqueta que flota en el tanque es una <b>criatura</b>: una cadena corta, su genoma. La ejecución empieza con una criatura, <i>a</i>, y diez veces por segundo (a 1x) ejecuta un <b>ciclo</b>. Con muchos ciclos las cadenas se acercan a la frase que escribe como <b>Objetivo</b>, aunque a ninguna criatura se le dice cuál es.</p>
<h3>Aptitud</h3>
<p>La aptitud de una criatura es la longitud del objetivo menos el número de ediciones (letras añadidas, quitadas o cambiadas) que convierten su cadena en el objetivo; una letra en mayúscula o minúscula equivocada cuesta media edición. Una criatura que escribe el objetivo exacto obtiene la longitud del objetivo, el máximo. Una aptitud negativa significa que la cadena necesita más ediciones que letras tiene el objetivo. <b>Aptitud</b> muestra la media de todas las criaturas.</p>
<h3>Un ciclo</h3>
<ol><li>Se calcula la aptitud media.</li>
<li><b>Nacimientos</b>: cada criatura con energía suficiente se divide en dos. Uno de cada diez hijos lleva una edición al azar; el color de cada hijo cambia un poco.</li>
<li><b>Alimentación</b>: cada criatura gana lo que su aptitud supera a la media, más su parte de la <b>Comida</b>, con algo de suerte en un sentido u otro. Las más aptas se dividen antes; las demás pasan hambre. Más comida mantiene vivas a más criaturas.</li>
<li><b>Muertes</b>: las criaturas sin energía mueren, y las viejas mueren al azar.</li></ol>
<p>Ninguna criatura apunta al objetivo: las más aptas simplemente dejan más descendencia. Eso es la selección natural.</p>
<h3>Los controles</h3>
<ul><li><b>Objetivo</b>, <b>Comida</b>: escriba; antes del siguiente ciclo cada criatura se puntúa contra un objetivo nuevo.</li>
<li><b>Plaga</b> (Alt+P): mata a todas las criaturas salvo las cinco más nuevas.</li>
<li><b>Pausa</b>/<b>Reanudar</b> (Espacio) y <b>Paso</b> (S): detener el reloj y avanzar ciclo a ciclo.</li>
<li><b>Velocidad</b>: de 0,5x a 10x los diez ciclos por segundo, o lo más rápido posible.</li>
<li><b>Nueva ejecución</b> (N): un nuevo inicio con una criatura y la semilla que elija; la misma semilla da la misma ejecución.</li>
<li><b>Selección</b> (Alt+L): sin marcar, desde el siguiente ciclo cada criatura recibe solo su parte de comida, como si todas fueran medias: compare cómo le va a la aptitud media.</li>
<li><b>Guardar ejecución</b>, <b>Abrir ejecución</b>: un archivo .kelvor-run guarda la semilla y todo lo que hizo; <code>kelvor-sim --replay ARCHIVO</code> y esta página lo repiten exactamente.</li></ul>
<h3>El gráfico en vivo</h3>
<p>Arriba, la aptitud media (continua), la mejor (discontinua) y la longitud del objetivo (punteada); abajo, la población, ciclo a ciclo. Las líneas grises marcan ediciones, plagas y la selección activada o desactivada.</p>
<p>Las teclas funcionan cuando el foco no está en un campo de texto; Tab recorre los controles y F1 abre esta página.</p>`,
  },
};
