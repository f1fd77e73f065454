<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Kelvor</source>
        <translation>Acerca de Kelvor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kelvor %1&lt;/h3&gt;&lt;p&gt;Natural selection at work on text.&lt;/p&gt;&lt;p&gt;Every critter in the tank is a short string. Its fitness is how close it comes to the target: the target&apos;s length less the edits that turn the one into the other (a letter in the wrong case costs half an edit), so the best a critter can score is the target&apos;s length. Ten times a second every critter is fed: those fitter than the average gain energy, the others lose it, and all of them share the food supply, so more food keeps more critters alive. A critter with enough energy splits in two, and one birth in ten changes the child&apos;s string a little. Critters that run out of energy die, and old ones die by chance. The plague kills all but the five newest, whose offspring fill the tank again.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %2.&lt;br&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kelvor %1&lt;/h3&gt;&lt;p&gt;La selección natural en acción, sobre texto.&lt;/p&gt;&lt;p&gt;Cada criatura del tanque es una cadena corta. Su aptitud indica cuánto se acerca al objetivo: la longitud del objetivo menos las ediciones que convierten una cadena en la otra (una letra en mayúscula o minúscula equivocada cuesta media edición), de modo que lo mejor que puede lograr una criatura es la longitud del objetivo. Diez veces por segundo se alimenta a cada criatura: las más aptas que la media ganan energía, las demás la pierden, y todas se reparten la comida, así que más comida mantiene con vida a más criaturas. Una criatura con energía suficiente se divide en dos, y uno de cada diez nacimientos cambia un poco la cadena de la cría. Las criaturas que se quedan sin energía mueren, y las viejas mueren al azar. La plaga mata a todas salvo las cinco más recientes, cuyas crías vuelven a llenar el tanque.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %2.&lt;br&gt;Publicado bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TChartWindow</name>
    <message>
        <source>Live &amp;Chart</source>
        <translation>&amp;Gráfico en vivo</translation>
    </message>
    <message>
        <source>Kelvor Chart</source>
        <translation>Gráfico de Kelvor</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Guardar gráfico...</translation>
    </message>
    <message>
        <source>Kelvor run chart</source>
        <translation>Gráfico de la ejecución de Kelvor</translation>
    </message>
    <message numerus="yes">
        <source>Average and best fitness, the target&apos;s length and the population over %n cycles</source>
        <translation>
            <numerusform>Aptitud media y mejor aptitud, longitud del objetivo y población a lo largo de %n ciclo</numerusform>
            <numerusform>Aptitud media y mejor aptitud, longitud del objetivo y población a lo largo de %n ciclos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save %1: the name must end in .svg or .png.</source>
        <translation>No se puede guardar %1: el nombre debe terminar en .svg o .png.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Watch natural selection evolve text toward a sentence you type.</source>
        <translation>Observe cómo la selección natural hace evolucionar un texto hacia la frase que usted escribe.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>A saved run (.kelvor-run) to replay and go on with, paused.</source>
        <translation>Una ejecución guardada (.kelvor-run) para reproducirla y seguir con ella, en pausa.</translation>
    </message>
</context>
<context>
    <name>TControlWindow</name>
    <message>
        <source>The sentence the critters evolve toward. Every critter is scored against it again at each keystroke.</source>
        <translation>La frase hacia la que evolucionan las criaturas. Con cada pulsación de tecla, cada criatura se mide de nuevo con ella.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Aptitud</translation>
    </message>
    <message>
        <source>The food shared by all critters each cycle: more food keeps more critters alive. A whole number; text that is none counts as 80.</source>
        <translation>La comida que comparten todas las criaturas en cada ciclo: más comida mantiene con vida a más criaturas. Un número entero; un texto que no lo es cuenta como 80.</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Población</translation>
    </message>
    <message>
        <source>How many critters have been born since the start.</source>
        <translation>Cuántas criaturas han nacido desde el comienzo.</translation>
    </message>
    <message>
        <source>Births</source>
        <translation>Nacimientos</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Kill all but the five newest critters (Alt+P).</source>
        <translation>Mata a todas las criaturas salvo las cinco más recientes (Alt+P).</translation>
    </message>
    <message>
        <source>&amp;Plague</source>
        <translation>&amp;Plaga</translation>
    </message>
    <message>
        <source>The average fitness of the critters: the target&apos;s length less the edits that turn a critter&apos;s string into the target. The best there is equals the target&apos;s length; below zero, the strings are further from the target than the target is long.</source>
        <translation>La aptitud media de las criaturas: la longitud del objetivo menos las ediciones que convierten la cadena de una criatura en el objetivo. Lo mejor posible es la longitud del objetivo; por debajo de cero, las cadenas están más lejos del objetivo de lo largo que es.</translation>
    </message>
    <message>
        <source>How many critters were fed in the last cycle: the living after its births, before its deaths.</source>
        <translation>Cuántas criaturas se alimentaron en el último ciclo: las vivas tras sus nacimientos, antes de sus muertes.</translation>
    </message>
    <message>
        <source>How many cycles have run; at speed 1x the program runs ten a second.</source>
        <translation>Cuántos ciclos se han ejecutado; a velocidad 1x el programa ejecuta diez por segundo.</translation>
    </message>
    <message>
        <source>Sp&amp;eed</source>
        <translation>V&amp;elocidad</translation>
    </message>
    <message>
        <source>How fast the cycles run: 1x is ten a second; Fastest runs them as fast as the computer can.</source>
        <translation>Qué tan rápido corren los ciclos: 1x son diez por segundo; Máxima los ejecuta tan rápido como pueda el ordenador.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Se&amp;lection</source>
        <translation>Se&amp;lección</translation>
    </message>
    <message>
        <source>Checked, fitter critters gain more energy and leave more offspring. Unchecked, every critter gains its share of the food alone, from the next cycle on: the strings drift at random.</source>
        <translation>Marcada, las criaturas más aptas ganan más energía y dejan más descendencia. Sin marcar, desde el próximo ciclo cada criatura gana solo su parte de la comida: las cadenas derivan al azar.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>C&amp;omparar</translation>
    </message>
    <message>
        <source>Runs a twin from the same seed without selection beside the run, and draws its average fitness on the chart too.</source>
        <translation>Ejecuta junto a la ejecución un gemelo con la misma semilla y sin selección, y dibuja también su aptitud media en el gráfico.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;New Run...</source>
        <translation>&amp;Nueva ejecución...</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Run one cycle while paused (%1, or S on the tank).</source>
        <translation>Ejecutar un ciclo en pausa (%1, o S en el tanque).</translation>
    </message>
    <message>
        <source>New Run</source>
        <translation>Nueva ejecución</translation>
    </message>
    <message>
        <source>Start again from one critter, with a seed of your choice; the target and the food stay as they are (%1).</source>
        <translation>Empezar de nuevo con una criatura y la semilla que elija; el objetivo y la comida se quedan como están (%1).</translation>
    </message>
    <message>
        <source>Running the twin without selection...</source>
        <translation>Ejecutando el gemelo sin selección...</translation>
    </message>
    <message>
        <source>The new run starts from one critter, as the program does. The same seed, target and food give the same run again.

Seed (0 to 4294967295):</source>
        <translation>La nueva ejecución empieza con una criatura, como el programa. La misma semilla, objetivo y comida dan la misma ejecución.

Semilla (de 0 a 4294967295):</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 4294967295.

Seed:</source>
        <translation>Una semilla es un número entero de 0 a 4294967295.

Semilla:</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Let the clock run again (%1, or Space on the tank).</source>
        <translation>Dejar que el reloj vuelva a correr (%1, o Espacio en el tanque).</translation>
    </message>
    <message>
        <source>Hold the clock; the edits and the plague still work (%1, or Space on the tank).</source>
        <translation>Detener el reloj; las ediciones y la plaga siguen funcionando (%1, o Espacio en el tanque).</translation>
    </message>
    <message>
        <source>Read-outs &amp;Grow with Labels</source>
        <translation>Lecturas &amp;crecen con las etiquetas</translation>
    </message>
</context>
<context>
    <name>THelpActions</name>
    <message>
        <source>How It &amp;Works</source>
        <translation>&amp;Cómo funciona</translation>
    </message>
    <message>
        <source>&amp;About Kelvor</source>
        <translation>Acerca de &amp;Kelvor</translation>
    </message>
</context>
<context>
    <name>THelpPage</name>
    <message>
        <source>How Kelvor Works</source>
        <translation>Cómo funciona Kelvor</translation>
    </message>
    <message>
        <source>&lt;h2&gt;How Kelvor works&lt;/h2&gt;&lt;p&gt;Each label drifting in the tank is a &lt;b&gt;critter&lt;/b&gt;: a short string, its genome. The run starts from one critter, &lt;i&gt;a&lt;/i&gt;, and at speed 1x the program runs ten &lt;b&gt;cycles&lt;/b&gt; a second. Over many cycles the strings drift toward the sentence you type as the &lt;b&gt;Target&lt;/b&gt;, although no critter is ever told what it is.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;A critter&apos;s fitness is the target&apos;s length less the number of edits (letters put in, taken out or changed) that turn its string into the target; a letter in the wrong case costs half an edit. A critter that spells the target exactly scores the target&apos;s length, the best there is. The &lt;b&gt;Fitness&lt;/b&gt; read-out is the average over all critters. A &lt;b&gt;negative fitness&lt;/b&gt; means the strings need more edits than the target has letters: they are still further from the target than an empty string is, as at the start of a run with a long target.&lt;/p&gt;&lt;h3&gt;One cycle&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;The average fitness is worked out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Births&lt;/b&gt;: every critter with enough energy splits in two. One child in ten carries one random edit; every child&apos;s colour shifts a little.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feeding&lt;/b&gt;: every critter gains the amount by which its fitness beats the average, plus its share of the &lt;b&gt;Food&lt;/b&gt;, with some luck either way, and pays its upkeep. Fitter critters gain energy and split sooner; the others starve. Food is shared among all, so more food keeps more critters alive. &lt;b&gt;Population&lt;/b&gt; counts the critters fed in the last cycle.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Deaths&lt;/b&gt;: critters out of energy die, and old critters die by chance.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;No critter aims at the target: the fitter ones simply leave more offspring. That is natural selection.&lt;/p&gt;&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Target&lt;/b&gt;: type a new sentence; every critter is scored against it at once.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Food&lt;/b&gt;: more food grows the population, less shrinks it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plague&lt;/b&gt; (Alt+P) kills all but the five newest critters; watch their offspring fill the tank again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause&lt;/b&gt; and &lt;b&gt;Resume&lt;/b&gt; (F5, or Space on the tank) hold and free the clock; &lt;b&gt;Step&lt;/b&gt; (F6, or S on the tank) runs one cycle while paused.&lt;/li&gt;&lt;li&gt;&lt;b&gt;New Run&lt;/b&gt; (Ctrl+N) starts again from one critter with a seed you choose; the same seed, target and food give the same run again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Speed&lt;/b&gt; runs the cycles from half as fast to ten times as fast, or as fast as the computer can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Selection&lt;/b&gt;: unchecked, every critter gains its share of the food alone, whatever its fitness; the strings then drift at random and the average stays low. &lt;b&gt;Compare&lt;/b&gt; runs such a twin beside the run, from the same seed, and draws its average on the chart.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Presets&lt;/b&gt;, in the tank&apos;s menu, set up a scenario for a lesson and say what to watch for.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The tank&lt;/h3&gt;&lt;p&gt;Right-click the tank, or press the Menu key on it, for its menu. Click a label to open the &lt;b&gt;inspector&lt;/b&gt;: it follows that critter and shows its string, fitness, energy and age, and its line of descent from the seed with each string lined up against the target. Ctrl+Plus and Ctrl+Minus make the labels larger or smaller for a projector, Ctrl+0 sets them back; the size is remembered. With &lt;b&gt;Read-outs Grow with Labels&lt;/b&gt;, in the same menu, the control window grows with them, as far as the screen has room.&lt;/p&gt;&lt;h3&gt;The chart&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;Live Chart&lt;/b&gt; (C on the tank) plots the average fitness (solid) and the best (dashed) against the target&apos;s length (dotted), and the population below them. A dashed line marks each edit, plague and switch of selection; a sentence typed in one go makes one mark. The chart&apos;s menu saves it as SVG or PNG.&lt;/p&gt;&lt;h3&gt;Saving and opening&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save Run&lt;/b&gt; (Ctrl+S on the tank) keeps the seed and everything you did, cycle by cycle. &lt;b&gt;Open Run&lt;/b&gt; (Ctrl+O), a run file dropped on the tank, or &lt;i&gt;kelvor FILE.kelvor-run&lt;/i&gt; replays it to where it was saved, paused, ready to go on; kelvor-sim --replay FILE runs it without windows. The tank&apos;s menu also saves the tank as a picture and the run&apos;s statistics as CSV for a spreadsheet.&lt;/p&gt;&lt;p&gt;While the control window is minimised, its title on the taskbar shows the average fitness. Closing the control window ends the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cómo funciona Kelvor&lt;/h2&gt;&lt;p&gt;Cada etiqueta que flota en el tanque es una &lt;b&gt;criatura&lt;/b&gt;: una cadena corta, su genoma. La ejecución empieza con una criatura, &lt;i&gt;a&lt;/i&gt;, y a velocidad 1x el programa ejecuta diez &lt;b&gt;ciclos&lt;/b&gt; por segundo. A lo largo de muchos ciclos las cadenas se acercan a la frase que usted escribe como &lt;b&gt;Objetivo&lt;/b&gt;, aunque a ninguna criatura se le dice nunca cuál es.&lt;/p&gt;&lt;h3&gt;Aptitud&lt;/h3&gt;&lt;p&gt;La aptitud de una criatura es la longitud del objetivo menos el número de ediciones (letras añadidas, quitadas o cambiadas) que convierten su cadena en el objetivo; una letra en mayúscula o minúscula equivocada cuesta media edición. Una criatura que escribe exactamente el objetivo obtiene la longitud del objetivo, lo mejor posible. El indicador &lt;b&gt;Aptitud&lt;/b&gt; es la media de todas las criaturas. Una &lt;b&gt;aptitud negativa&lt;/b&gt; significa que las cadenas necesitan más ediciones de las letras que tiene el objetivo: están aún más lejos del objetivo que una cadena vacía, como al comienzo de una ejecución con un objetivo largo.&lt;/p&gt;&lt;h3&gt;Un ciclo&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Se calcula la aptitud media.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nacimientos&lt;/b&gt;: cada criatura con energía suficiente se divide en dos. Uno de cada diez hijos lleva una edición al azar; el color de cada hijo cambia un poco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alimentación&lt;/b&gt;: cada criatura gana lo que su aptitud supera a la media, más su parte de la &lt;b&gt;Comida&lt;/b&gt;, con algo de suerte o mala suerte, y paga su mantenimiento. Las criaturas más aptas ganan energía y se dividen antes; las demás pasan hambre. La comida se reparte entre todas, así que más comida mantiene vivas a más criaturas. &lt;b&gt;Población&lt;/b&gt; cuenta las criaturas alimentadas en el último ciclo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Muertes&lt;/b&gt;: las criaturas sin energía mueren, y las viejas mueren al azar.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Ninguna criatura apunta al objetivo: las más aptas simplemente dejan más descendencia. Eso es la selección natural.&lt;/p&gt;&lt;h3&gt;Los controles&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Objetivo&lt;/b&gt;: escriba una frase nueva; cada criatura se puntúa contra ella al momento.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Comida&lt;/b&gt;: más comida hace crecer la población, menos la reduce.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plaga&lt;/b&gt; (Alt+P) mata a todas las criaturas salvo las cinco más nuevas; observe cómo su descendencia vuelve a llenar el tanque.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausa&lt;/b&gt; y &lt;b&gt;Reanudar&lt;/b&gt; (F5, o Espacio en el tanque) detienen y liberan el reloj; &lt;b&gt;Paso&lt;/b&gt; (F6, o S en el tanque) ejecuta un ciclo en pausa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nueva ejecución&lt;/b&gt; (Ctrl+N) empieza de nuevo con una criatura y la semilla que elija; la misma semilla, objetivo y comida dan otra vez la misma ejecución.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Velocidad&lt;/b&gt; ejecuta los ciclos desde la mitad de rápido hasta diez veces más rápido, o tan rápido como pueda el ordenador.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Selección&lt;/b&gt;: sin marcar, cada criatura gana solo su parte de la comida, sea cual sea su aptitud; las cadenas derivan entonces al azar y la media se queda baja. &lt;b&gt;Comparar&lt;/b&gt; ejecuta un gemelo así junto a la ejecución, con la misma semilla, y dibuja su media en el gráfico.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Escenarios&lt;/b&gt;, en el menú del tanque, preparan una situación para una clase y dicen en qué fijarse.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;El tanque&lt;/h3&gt;&lt;p&gt;Haga clic derecho en el tanque, o pulse la tecla Menú sobre él, para su menú. Un clic en una etiqueta abre el &lt;b&gt;inspector&lt;/b&gt;: sigue a esa criatura y muestra su cadena, aptitud, energía y edad, y su linaje desde la semilla con cada cadena alineada con el objetivo. Ctrl+Más y Ctrl+Menos agrandan o reducen las etiquetas para un proyector, Ctrl+0 las devuelve a su tamaño; el tamaño se recuerda. Con &lt;b&gt;Lecturas crecen con las etiquetas&lt;/b&gt;, en el mismo menú, la ventana de control crece con ellas, hasta donde cabe en la pantalla.&lt;/p&gt;&lt;h3&gt;El gráfico&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;Gráfico en vivo&lt;/b&gt; (C en el tanque) traza la aptitud media (continua) y la mejor (discontinua) frente a la longitud del objetivo (punteada), y debajo la población. Una línea discontinua marca cada edición, plaga y cambio de selección; una frase escrita de una vez deja una sola marca. El menú del gráfico lo guarda como SVG o PNG.&lt;/p&gt;&lt;h3&gt;Guardar y abrir&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Guardar ejecución&lt;/b&gt; (Ctrl+S en el tanque) conserva la semilla y todo lo que hizo, ciclo a ciclo. &lt;b&gt;Abrir ejecución&lt;/b&gt; (Ctrl+O), un archivo de ejecución soltado sobre el tanque, o &lt;i&gt;kelvor ARCHIVO.kelvor-run&lt;/i&gt; la reproduce hasta donde se guardó, en pausa y lista para seguir; kelvor-sim --replay ARCHIVO la ejecuta sin ventanas. El menú del tanque también guarda el tanque como imagen y las estadísticas de la ejecución como CSV para una hoja de cálculo.&lt;/p&gt;&lt;p&gt;Mientras la ventana de control está minimizada, su título en la barra de tareas muestra la aptitud media. Al cerrar la ventana de control termina el programa.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TInspectorWindow</name>
    <message>
        <source>Kelvor Critter</source>
        <translation>Criatura de Kelvor</translation>
    </message>
    <message>
        <source>This critter has died.</source>
        <translation>Esta criatura ha muerto.</translation>
    </message>
    <message>
        <source>Genome:</source>
        <translation>Genoma:</translation>
    </message>
    <message>
        <source>Fitness:</source>
        <translation>Aptitud:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energía:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Line of descent:</source>
        <translation>Línea de descendencia:</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>No line of descent is kept in this run.</source>
        <translation>En esta ejecución no se guarda ninguna línea de descendencia.</translation>
    </message>
    <message>
        <source>1 genome</source>
        <translation>1 genoma</translation>
    </message>
    <message>
        <source>%1 genomes</source>
        <translation>%1 genomas</translation>
    </message>
    <message>
        <source>%1 from the seed, against %2</source>
        <translation>%1 desde la semilla, frente a %2</translation>
    </message>
    <message>
        <source>marks: | match, * substitution, - byte the genome lacks, + byte it has over</source>
        <translation>marcas: | coincide, * sustitución, - byte que le falta al genoma, + byte que le sobra</translation>
    </message>
    <message>
        <source>cycle %1  fitness %2  edits %3  %4</source>
        <translation>ciclo %1  aptitud %2  ediciones %3  %4</translation>
    </message>
    <message>
        <source>target</source>
        <translation>objetivo</translation>
    </message>
    <message>
        <source>genome</source>
        <translation>genoma</translation>
    </message>
</context>
<context>
    <name>TKelvorApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TPresets</name>
    <message>
        <source>Pr&amp;esets</source>
        <translation>&amp;Escenarios</translation>
    </message>
    <message>
        <source>A short target</source>
        <translation>Un objetivo corto</translation>
    </message>
    <message>
        <source>Watch the average fitness climb to the target&apos;s length of 3 within a few minutes, and the tank fill with &quot;Hi!&quot;.</source>
        <translation>Observe cómo la aptitud media sube en pocos minutos hasta la longitud del objetivo, 3, y el tanque se llena de «Hi!».</translation>
    </message>
    <message>
        <source>Starvation</source>
        <translation>Hambruna</translation>
    </message>
    <message>
        <source>Watch the population shrink to a handful: with so few critters, fewer children carry a lucky edit, and the fitness rises more slowly.</source>
        <translation>Observe cómo la población se reduce a un puñado: con tan pocas criaturas, menos hijos llevan una edición afortunada y la aptitud sube más despacio.</translation>
    </message>
    <message>
        <source>Plague and recovery</source>
        <translation>Plaga y recuperación</translation>
    </message>
    <message>
        <source>Watch the five survivors&apos; offspring fill the tank again; the fitness they carried survives with them.</source>
        <translation>Observe cómo la descendencia de las cinco supervivientes vuelve a llenar el tanque; la aptitud que llevaban sobrevive con ellas.</translation>
    </message>
    <message>
        <source>Selection off</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Watch the average fitness stop climbing and wander: without selection nothing steers the strings toward the target.</source>
        <translation>Observe cómo la aptitud media deja de subir y vaga: sin selección nada dirige las cadenas hacia el objetivo.</translation>
    </message>
</context>
<context>
    <name>TReplayProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRunChart</name>
    <message>
        <source>target: %1</source>
        <translation>objetivo: %1</translation>
    </message>
    <message>
        <source>food: %1</source>
        <translation>comida: %1</translation>
    </message>
    <message>
        <source>plague</source>
        <translation>plaga</translation>
    </message>
    <message>
        <source>tank: %1 x %2</source>
        <translation>tanque: %1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%n plagues</source>
        <translation>
            <numerusform>%n plaga</numerusform>
            <numerusform>%n plagas</numerusform>
        </translation>
    </message>
    <message>
        <source>average fitness</source>
        <translation>aptitud media</translation>
    </message>
    <message>
        <source>best fitness</source>
        <translation>mejor aptitud</translation>
    </message>
    <message>
        <source>target length</source>
        <translation>longitud del objetivo</translation>
    </message>
    <message>
        <source>population</source>
        <translation>población</translation>
    </message>
    <message>
        <source>target length %1</source>
        <translation>longitud del objetivo %1</translation>
    </message>
    <message>
        <source>cycle</source>
        <translation>ciclo</translation>
    </message>
    <message>
        <source>fitness</source>
        <translation>aptitud</translation>
    </message>
    <message>
        <source>No cycles yet</source>
        <translation>Todavía no hay ciclos</translation>
    </message>
    <message>
        <source>selection on</source>
        <translation>selección activada</translation>
    </message>
    <message>
        <source>selection off</source>
        <translation>selección desactivada</translation>
    </message>
    <message>
        <source>average without selection</source>
        <translation>media sin selección</translation>
    </message>
</context>
<context>
    <name>TRunControl</name>
    <message>
        <source>&amp;Step One Cycle</source>
        <translation>&amp;Avanzar un ciclo</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Paused: %1 resumes, %2 steps one cycle</source>
        <translation>En pausa: %1 reanuda, %2 avanza un ciclo</translation>
    </message>
</context>
<context>
    <name>TRunFileReasons</name>
    <message>
        <source>the file is empty; a run file starts with &quot;kelvor-run 2&quot;</source>
        <translation>el archivo está vacío; un archivo de ejecución empieza por &quot;kelvor-run 2&quot;</translation>
    </message>
    <message>
        <source>not a Kelvor run file, which starts with &quot;kelvor-run 2&quot;</source>
        <translation>no es un archivo de ejecución de Kelvor, que empieza por &quot;kelvor-run 2&quot;</translation>
    </message>
    <message>
        <source>a run file of another version; this program reads versions 1 and 2</source>
        <translation>un archivo de ejecución de otra versión; este programa lee las versiones 1 y 2</translation>
    </message>
    <message>
        <source>the last line has no line end, so the file was cut short</source>
        <translation>la última línea no tiene fin de línea, así que el archivo quedó cortado</translation>
    </message>
    <message>
        <source>the file ends here; expected %1</source>
        <translation>el archivo termina aquí; se esperaba %1</translation>
    </message>
    <message>
        <source>expected %1 here</source>
        <translation>aquí se esperaba %1</translation>
    </message>
    <message>
        <source>the file ends here; expected end N, the count of events (the file was cut short)</source>
        <translation>el archivo termina aquí; se esperaba end N, el número de eventos (el archivo quedó cortado)</translation>
    </message>
    <message>
        <source>the end line counts %1 events, but the file holds %2</source>
        <translation>la línea end cuenta %1 eventos, pero el archivo contiene %2</translation>
    </message>
    <message>
        <source>nothing may follow the end line</source>
        <translation>nada puede seguir a la línea end</translation>
    </message>
    <message>
        <source>the seed must be a whole number from %1 to %2</source>
        <translation>la semilla debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the count of cycles must be a whole number from %1 to %2</source>
        <translation>el número de ciclos debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the tank&apos;s width must be a whole number from %1 to %2</source>
        <translation>el ancho del tanque debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the tank&apos;s height must be a whole number from %1 to %2</source>
        <translation>el alto del tanque debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the count of events must be a whole number from %1 to %2</source>
        <translation>el número de eventos debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>an event&apos;s cycle must be a whole number from %1 to %2</source>
        <translation>el ciclo de un evento debe ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the plague&apos;s survivors must be a whole number from %1 to %2</source>
        <translation>los supervivientes de la plaga deben ser un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>the mutation chance must be a number from 0 to 1</source>
        <translation>la probabilidad de mutación debe ser un número de 0 a 1</translation>
    </message>
    <message>
        <source>the birth energy must be a number above 0</source>
        <translation>la energía de nacimiento debe ser un número mayor que 0</translation>
    </message>
    <message>
        <source>the case rule must be half, full or ignore</source>
        <translation>la regla de mayúsculas debe ser half, full o ignore</translation>
    </message>
    <message>
        <source>the tank&apos;s size must be WIDTHxHEIGHT</source>
        <translation>el tamaño del tanque debe ser ANCHOxALTO</translation>
    </message>
    <message>
        <source>a text is missing here</source>
        <translation>aquí falta un texto</translation>
    </message>
    <message>
        <source>a text with a quote or a backslash must be in double quotes</source>
        <translation>un texto con comillas o una barra invertida debe ir entre comillas dobles</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>al texto le faltan las comillas de cierre</translation>
    </message>
    <message>
        <source>unexpected text at the end of the line</source>
        <translation>texto inesperado al final de la línea</translation>
    </message>
    <message>
        <source>the escape at the end of the line is cut off</source>
        <translation>la secuencia de escape al final de la línea está cortada</translation>
    </message>
    <message>
        <source>\x must be followed by two hex digits</source>
        <translation>\x debe ir seguido de dos dígitos hexadecimales</translation>
    </message>
    <message>
        <source>unknown escape (the escapes are \\ \&quot; \t \n \r \xHH)</source>
        <translation>secuencia de escape desconocida (las secuencias son \\ \&quot; \t \n \r \xHH)</translation>
    </message>
    <message>
        <source>events must be in the order of their cycles, but this one comes after cycle %1</source>
        <translation>los eventos deben ir en el orden de sus ciclos, pero este va después del ciclo %1</translation>
    </message>
    <message>
        <source>selection must be followed by on or off</source>
        <translation>selection debe ir seguido de on u off</translation>
    </message>
    <message>
        <source>unknown event (expected target, food, plague, tank or selection after the cycle)</source>
        <translation>evento desconocido (tras el ciclo se espera target, food, plague, tank o selection)</translation>
    </message>
</context>
<context>
    <name>TRunOpener</name>
    <message>
        <source>&amp;Open Run...</source>
        <translation>A&amp;brir ejecución...</translation>
    </message>
    <message>
        <source>not a regular file; a run file is one that kelvor saved</source>
        <translation>no es un archivo normal; un archivo de ejecución es uno que guardó kelvor</translation>
    </message>
    <message>
        <source>larger than 64 MiB, far more than any run file</source>
        <translation>mayor de 64 MiB, mucho más que cualquier archivo de ejecución</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source> (found &quot;%1&quot;)</source>
        <translation> (encontrado: «%1»)</translation>
    </message>
    <message>
        <source>Open run</source>
        <translation>Abrir ejecución</translation>
    </message>
    <message>
        <source>Kelvor runs (*.%1);;All files (*)</source>
        <translation>Ejecuciones de Kelvor (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened; the run goes on as it was.

%2</source>
        <translation>No se puede abrir %1; la ejecución sigue como estaba.

%2</translation>
    </message>
    <message>
        <source>Replaying the run to cycle %1...</source>
        <translation>Reproduciendo la ejecución hasta el ciclo %1...</translation>
    </message>
</context>
<context>
    <name>TRunSaver</name>
    <message>
        <source>Sa&amp;ve Run...</source>
        <translation>Guardar &amp;ejecución...</translation>
    </message>
    <message>
        <source>Save run</source>
        <translation>Guardar ejecución</translation>
    </message>
    <message>
        <source>The run could not be saved to %1.

%2</source>
        <translation>No se pudo guardar la ejecución en %1.

%2</translation>
    </message>
    <message>
        <source>Kelvor runs (*.%1);;All files (*)</source>
        <translation>Ejecuciones de Kelvor (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save S&amp;tatistics...</source>
        <translation>Guardar es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>Save statistics</source>
        <translation>Guardar estadísticas</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>Tablas CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The statistics could not be saved to %1.

%2</source>
        <translation>No se pudieron guardar las estadísticas en %1.

%2</translation>
    </message>
</context>
<context>
    <name>TStatisticsSaver</name>
    <message>
        <source>the statistics were not all written</source>
        <translation>las estadísticas no se escribieron completas</translation>
    </message>
</context>
<context>
    <name>TTankWindow</name>
    <message>
        <source>Kelvor Tank</source>
        <translation>Tanque de Kelvor</translation>
    </message>
    <message>
        <source>Kelvor Tank (paused)</source>
        <translation>Tanque de Kelvor (en pausa)</translation>
    </message>
    <message>
        <source>&amp;Larger Labels</source>
        <translation>Etiquetas más &amp;grandes</translation>
    </message>
    <message>
        <source>S&amp;maller Labels</source>
        <translation>Etiquetas más &amp;pequeñas</translation>
    </message>
    <message>
        <source>Normal Label Si&amp;ze</source>
        <translation>Etiquetas &amp;normales</translation>
    </message>
    <message>
        <source>Save Tank P&amp;icture...</source>
        <translation>Guardar &amp;imagen del tanque...</translation>
    </message>
    <message>
        <source>Save tank picture</source>
        <translation>Guardar imagen del tanque</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
</TS>
