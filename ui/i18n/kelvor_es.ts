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
        <source>The average fitness of the critters: the target&apos;s length less the edits that turn a critter&apos;s string into the target. The best there is equals the target&apos;s length.</source>
        <translation>La aptitud media de las criaturas: la longitud del objetivo menos las ediciones que convierten la cadena de una criatura en el objetivo. El mejor valor posible es la longitud del objetivo.</translation>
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
        <source>How many critters live in the tank.</source>
        <translation>Cuántas criaturas viven en el tanque.</translation>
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
        <source>How many cycles have run; the program runs ten a second.</source>
        <translation>Cuántos ciclos se han ejecutado; el programa ejecuta diez por segundo.</translation>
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
        <source>&lt;h2&gt;How Kelvor works&lt;/h2&gt;&lt;p&gt;Each label drifting in the tank is a &lt;b&gt;critter&lt;/b&gt;: a short string, its genome. The run starts from one critter, &lt;i&gt;a&lt;/i&gt;, and ten times a second the program runs a &lt;b&gt;cycle&lt;/b&gt;. Over many cycles the strings drift toward the sentence you type as the &lt;b&gt;Target&lt;/b&gt;, although no critter is ever told what it is.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;A critter&apos;s fitness is the target&apos;s length less the number of edits (letters put in, taken out or changed) that turn its string into the target; a letter in the wrong case costs half an edit. A critter that spells the target exactly scores the target&apos;s length, the best there is. The &lt;b&gt;Fitness&lt;/b&gt; read-out is the average over all critters.&lt;/p&gt;&lt;h3&gt;One cycle&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;The average fitness is worked out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Births&lt;/b&gt;: every critter with enough energy splits in two. One child in ten carries one random edit; every child&apos;s colour shifts a little.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feeding&lt;/b&gt;: every critter gains the amount by which its fitness beats the average, plus its share of the &lt;b&gt;Food&lt;/b&gt;, with some luck either way, and pays its upkeep. Fitter critters gain energy and split sooner; the others starve. Food is shared among all, so more food keeps more critters alive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Deaths&lt;/b&gt;: critters out of energy die, and old critters die by chance.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;No critter aims at the target: the fitter ones simply leave more offspring. That is natural selection.&lt;/p&gt;&lt;h3&gt;What you can do&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Type a new &lt;b&gt;Target&lt;/b&gt;: every critter is scored against it at once.&lt;/li&gt;&lt;li&gt;Change the &lt;b&gt;Food&lt;/b&gt; to grow or shrink the population.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plague&lt;/b&gt; (Alt+P) kills all but the five newest critters; watch their offspring fill the tank again.&lt;/li&gt;&lt;li&gt;Right-click the tank, or press the Menu key on it, for its menu: &lt;b&gt;Space&lt;/b&gt; pauses and resumes, &lt;b&gt;S&lt;/b&gt; runs one cycle while paused, &lt;b&gt;F1&lt;/b&gt; opens this page.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;While the control window is minimised, its title on the taskbar shows the average fitness. Closing the control window ends the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cómo funciona Kelvor&lt;/h2&gt;&lt;p&gt;Cada etiqueta que flota en el tanque es una &lt;b&gt;criatura&lt;/b&gt;: una cadena corta, su genoma. La ejecución empieza con una criatura, &lt;i&gt;a&lt;/i&gt;, y diez veces por segundo el programa ejecuta un &lt;b&gt;ciclo&lt;/b&gt;. A lo largo de muchos ciclos las cadenas se acercan a la frase que usted escribe como &lt;b&gt;Objetivo&lt;/b&gt;, aunque a ninguna criatura se le dice nunca cuál es.&lt;/p&gt;&lt;h3&gt;Aptitud&lt;/h3&gt;&lt;p&gt;La aptitud de una criatura es la longitud del objetivo menos el número de ediciones (letras añadidas, quitadas o cambiadas) que convierten su cadena en el objetivo; una letra en mayúscula o minúscula equivocada cuesta media edición. Una criatura que escribe el objetivo exactamente obtiene la longitud del objetivo, el mejor valor posible. La lectura &lt;b&gt;Aptitud&lt;/b&gt; es la media de todas las criaturas.&lt;/p&gt;&lt;h3&gt;Un ciclo&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Se calcula la aptitud media.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nacimientos&lt;/b&gt;: cada criatura con energía suficiente se divide en dos. Una de cada diez crías lleva una edición al azar; el color de cada cría cambia un poco.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alimentación&lt;/b&gt;: cada criatura gana lo que su aptitud supera a la media, más su parte de la &lt;b&gt;Comida&lt;/b&gt;, con algo de suerte a favor o en contra, y paga su mantenimiento. Las criaturas más aptas ganan energía y se dividen antes; las demás pasan hambre. La comida se reparte entre todas, así que más comida mantiene con vida a más criaturas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Muertes&lt;/b&gt;: las criaturas sin energía mueren, y las viejas mueren al azar.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Ninguna criatura apunta al objetivo: las más aptas simplemente dejan más descendencia. Eso es la selección natural.&lt;/p&gt;&lt;h3&gt;Qué puede hacer&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Escriba un nuevo &lt;b&gt;Objetivo&lt;/b&gt;: cada criatura se mide con él de inmediato.&lt;/li&gt;&lt;li&gt;Cambie la &lt;b&gt;Comida&lt;/b&gt; para que la población crezca o disminuya.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plaga&lt;/b&gt; (Alt+P) mata a todas las criaturas salvo las cinco más recientes; observe cómo su descendencia vuelve a llenar el tanque.&lt;/li&gt;&lt;li&gt;Haga clic derecho en el tanque, o pulse en él la tecla de menú, para abrir su menú: &lt;b&gt;Espacio&lt;/b&gt; pausa y reanuda, &lt;b&gt;S&lt;/b&gt; ejecuta un ciclo en pausa, &lt;b&gt;F1&lt;/b&gt; abre esta página.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Mientras la ventana de control está minimizada, su título en la barra de tareas muestra la aptitud media. Al cerrar la ventana de control termina el programa.&lt;/p&gt;</translation>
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
</context>
</TS>
