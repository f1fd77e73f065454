<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Kelvor</source>
        <translation>Über Kelvor</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kelvor %1&lt;/h3&gt;&lt;p&gt;Natural selection at work on text.&lt;/p&gt;&lt;p&gt;Every critter in the tank is a short string. Its fitness is how close it comes to the target: the target&apos;s length less the edits that turn the one into the other (a letter in the wrong case costs half an edit), so the best a critter can score is the target&apos;s length. Ten times a second every critter is fed: those fitter than the average gain energy, the others lose it, and all of them share the food supply, so more food keeps more critters alive. A critter with enough energy splits in two, and one birth in ten changes the child&apos;s string a little. Critters that run out of energy die, and old ones die by chance. The plague kills all but the five newest, whose offspring fill the tank again.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %2.&lt;br&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kelvor %1&lt;/h3&gt;&lt;p&gt;Natürliche Auslese am Werk – an Text.&lt;/p&gt;&lt;p&gt;Jede Kreatur im Becken ist eine kurze Zeichenkette. Ihre Fitness sagt, wie nah sie dem Ziel kommt: die Länge des Ziels abzüglich der Änderungen, die die eine Kette in die andere verwandeln (ein Buchstabe in falscher Groß- oder Kleinschreibung kostet eine halbe Änderung). Das Beste, was eine Kreatur erreichen kann, ist also die Länge des Ziels. Zehnmal in der Sekunde wird jede Kreatur gefüttert: Wer fitter ist als der Durchschnitt, gewinnt Energie, die anderen verlieren welche, und alle teilen sich das Futter – mehr Futter hält also mehr Kreaturen am Leben. Eine Kreatur mit genug Energie teilt sich in zwei, und bei jeder zehnten Geburt ändert sich die Zeichenkette des Kindes ein wenig. Kreaturen ohne Energie sterben, alte sterben zufällig. Die Pest tötet alle bis auf die fünf jüngsten, deren Nachkommen das Becken wieder füllen.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %2.&lt;br&gt;Veröffentlicht unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TChartWindow</name>
    <message>
        <source>Live &amp;Chart</source>
        <translation>Live-&amp;Diagramm</translation>
    </message>
    <message>
        <source>Kelvor Chart</source>
        <translation>Kelvor-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm &amp;speichern...</translation>
    </message>
    <message>
        <source>Kelvor run chart</source>
        <translation>Kelvor-Verlaufsdiagramm</translation>
    </message>
    <message numerus="yes">
        <source>Average and best fitness, the target&apos;s length and the population over %n cycles</source>
        <translation>
            <numerusform>Durchschnittliche und beste Fitness, die Länge des Ziels und die Population über %n Zyklus</numerusform>
            <numerusform>Durchschnittliche und beste Fitness, die Länge des Ziels und die Population über %n Zyklen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save %1: the name must end in .svg or .png.</source>
        <translation>%1 kann nicht gespeichert werden: Der Name muss auf .svg oder .png enden.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Watch natural selection evolve text toward a sentence you type.</source>
        <translation>Sehen Sie zu, wie natürliche Auslese Text zu einem Satz hin entwickelt, den Sie eintippen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>A saved run (.kelvor-run) to replay and go on with, paused.</source>
        <translation>Ein gespeicherter Lauf (.kelvor-run), der nachgespielt wird und angehalten weiterlaufen kann.</translation>
    </message>
</context>
<context>
    <name>TControlWindow</name>
    <message>
        <source>The sentence the critters evolve toward. Every critter is scored against it again at each keystroke.</source>
        <translation>Der Satz, zu dem sich die Kreaturen hin entwickeln. Bei jedem Tastendruck wird jede Kreatur neu an ihm gemessen.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>The food shared by all critters each cycle: more food keeps more critters alive. A whole number; text that is none counts as 80.</source>
        <translation>Das Futter, das sich alle Kreaturen in jedem Zyklus teilen: Mehr Futter hält mehr Kreaturen am Leben. Eine ganze Zahl; ein Text, der keine ist, zählt als 80.</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Futter</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>How many critters have been born since the start.</source>
        <translation>Wie viele Kreaturen seit dem Start geboren wurden.</translation>
    </message>
    <message>
        <source>Births</source>
        <translation>Geburten</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Kill all but the five newest critters (Alt+P).</source>
        <translation>Alle Kreaturen bis auf die fünf jüngsten töten (Alt+P).</translation>
    </message>
    <message>
        <source>&amp;Plague</source>
        <translation>&amp;Pest</translation>
    </message>
    <message>
        <source>The average fitness of the critters: the target&apos;s length less the edits that turn a critter&apos;s string into the target. The best there is equals the target&apos;s length; below zero, the strings are further from the target than the target is long.</source>
        <translation>Die durchschnittliche Fitness der Kreaturen: die Länge des Ziels abzüglich der Änderungen, die die Zeichenkette einer Kreatur in das Ziel verwandeln. Der beste mögliche Wert ist die Länge des Ziels; unter null sind die Zeichenketten weiter vom Ziel entfernt, als das Ziel lang ist.</translation>
    </message>
    <message>
        <source>How many critters were fed in the last cycle: the living after its births, before its deaths.</source>
        <translation>Wie viele Kreaturen im letzten Zyklus gefüttert wurden: die Lebenden nach seinen Geburten, vor seinen Toden.</translation>
    </message>
    <message>
        <source>How many cycles have run; at speed 1x the program runs ten a second.</source>
        <translation>Wie viele Zyklen gelaufen sind; bei Tempo 1x rechnet das Programm zehn in der Sekunde.</translation>
    </message>
    <message>
        <source>Sp&amp;eed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>How fast the cycles run: 1x is ten a second; Fastest runs them as fast as the computer can.</source>
        <translation>Wie schnell die Zyklen laufen: 1x sind zehn in der Sekunde; Maximal rechnet sie so schnell der Rechner kann.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Se&amp;lection</source>
        <translation>Aus&amp;lese</translation>
    </message>
    <message>
        <source>Checked, fitter critters gain more energy and leave more offspring. Unchecked, every critter gains its share of the food alone, from the next cycle on: the strings drift at random.</source>
        <translation>Mit Haken gewinnen fittere Kreaturen mehr Energie und hinterlassen mehr Nachkommen. Ohne Haken gewinnt ab dem nächsten Zyklus jede Kreatur nur ihren Anteil am Futter: Die Zeichenketten treiben zufällig.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auslese</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <source>Runs a twin from the same seed without selection beside the run, and draws its average fitness on the chart too.</source>
        <translation>Lässt einen Zwilling aus demselben Startwert ohne Auslese neben dem Lauf rechnen und zeichnet auch seine durchschnittliche Fitness ins Diagramm.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>&amp;New Run...</source>
        <translation>&amp;Neuer Lauf...</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Run one cycle while paused (%1, or S on the tank).</source>
        <translation>Im angehaltenen Zustand einen Zyklus rechnen (%1, oder S im Becken).</translation>
    </message>
    <message>
        <source>New Run</source>
        <translation>Neuer Lauf</translation>
    </message>
    <message>
        <source>Start again from one critter, with a seed of your choice; the target and the food stay as they are (%1).</source>
        <translation>Neu beginnen mit einer Kreatur und einem Startwert Ihrer Wahl; Ziel und Futter bleiben, wie sie sind (%1).</translation>
    </message>
    <message>
        <source>Running the twin without selection...</source>
        <translation>Der Zwilling ohne Auslese wird gerechnet...</translation>
    </message>
    <message>
        <source>The new run starts from one critter, as the program does. The same seed, target and food give the same run again.

Seed (0 to 4294967295):</source>
        <translation>Der neue Lauf beginnt wie das Programm mit einer Kreatur. Derselbe Startwert mit demselben Ziel und Futter ergibt denselben Lauf.

Startwert (0 bis 4294967295):</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 4294967295.

Seed:</source>
        <translation>Ein Startwert ist eine ganze Zahl von 0 bis 4294967295.

Startwert:</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>An&amp;halten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Let the clock run again (%1, or Space on the tank).</source>
        <translation>Die Uhr weiterlaufen lassen (%1, oder die Leertaste im Becken).</translation>
    </message>
    <message>
        <source>Hold the clock; the edits and the plague still work (%1, or Space on the tank).</source>
        <translation>Die Uhr anhalten; Änderungen und die Pest wirken weiter (%1, oder die Leertaste im Becken).</translation>
    </message>
    <message>
        <source>Read-outs &amp;Grow with Labels</source>
        <translation>Anzeigen &amp;wachsen mit</translation>
    </message>
</context>
<context>
    <name>THelpActions</name>
    <message>
        <source>How It &amp;Works</source>
        <translation>&amp;Wie es funktioniert</translation>
    </message>
    <message>
        <source>&amp;About Kelvor</source>
        <translation>Über &amp;Kelvor</translation>
    </message>
</context>
<context>
    <name>THelpPage</name>
    <message>
        <source>How Kelvor Works</source>
        <translation>Wie Kelvor funktioniert</translation>
    </message>
    <message>
        <source>&lt;h2&gt;How Kelvor works&lt;/h2&gt;&lt;p&gt;Each label drifting in the tank is a &lt;b&gt;critter&lt;/b&gt;: a short string, its genome. The run starts from one critter, &lt;i&gt;a&lt;/i&gt;, and at speed 1x the program runs ten &lt;b&gt;cycles&lt;/b&gt; a second. Over many cycles the strings drift toward the sentence you type as the &lt;b&gt;Target&lt;/b&gt;, although no critter is ever told what it is.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;A critter&apos;s fitness is the target&apos;s length less the number of edits (letters put in, taken out or changed) that turn its string into the target; a letter in the wrong case costs half an edit. A critter that spells the target exactly scores the target&apos;s length, the best there is. The &lt;b&gt;Fitness&lt;/b&gt; read-out is the average over all critters. A &lt;b&gt;negative fitness&lt;/b&gt; means the strings need more edits than the target has letters: they are still further from the target than an empty string is, as at the start of a run with a long target.&lt;/p&gt;&lt;h3&gt;One cycle&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;The average fitness is worked out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Births&lt;/b&gt;: every critter with enough energy splits in two. One child in ten carries one random edit; every child&apos;s colour shifts a little.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feeding&lt;/b&gt;: every critter gains the amount by which its fitness beats the average, plus its share of the &lt;b&gt;Food&lt;/b&gt;, with some luck either way, and pays its upkeep. Fitter critters gain energy and split sooner; the others starve. Food is shared among all, so more food keeps more critters alive. &lt;b&gt;Population&lt;/b&gt; counts the critters fed in the last cycle.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Deaths&lt;/b&gt;: critters out of energy die, and old critters die by chance.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;No critter aims at the target: the fitter ones simply leave more offspring. That is natural selection.&lt;/p&gt;&lt;h3&gt;The controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Target&lt;/b&gt;: type a new sentence; every critter is scored against it at once.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Food&lt;/b&gt;: more food grows the population, less shrinks it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plague&lt;/b&gt; (Alt+P) kills all but the five newest critters; watch their offspring fill the tank again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause&lt;/b&gt; and &lt;b&gt;Resume&lt;/b&gt; (F5, or Space on the tank) hold and free the clock; &lt;b&gt;Step&lt;/b&gt; (F6, or S on the tank) runs one cycle while paused.&lt;/li&gt;&lt;li&gt;&lt;b&gt;New Run&lt;/b&gt; (Ctrl+N) starts again from one critter with a seed you choose; the same seed, target and food give the same run again.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Speed&lt;/b&gt; runs the cycles from half as fast to ten times as fast, or as fast as the computer can.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Selection&lt;/b&gt;: unchecked, every critter gains its share of the food alone, whatever its fitness; the strings then drift at random and the average stays low. &lt;b&gt;Compare&lt;/b&gt; runs such a twin beside the run, from the same seed, and draws its average on the chart.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Presets&lt;/b&gt;, in the tank&apos;s menu, set up a scenario for a lesson and say what to watch for.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The tank&lt;/h3&gt;&lt;p&gt;Right-click the tank, or press the Menu key on it, for its menu. Click a label to open the &lt;b&gt;inspector&lt;/b&gt;: it follows that critter and shows its string, fitness, energy and age, and its line of descent from the seed with each string lined up against the target. Ctrl+Plus and Ctrl+Minus make the labels larger or smaller for a projector, Ctrl+0 sets them back; the size is remembered. With &lt;b&gt;Read-outs Grow with Labels&lt;/b&gt;, in the same menu, the control window grows with them, as far as the screen has room.&lt;/p&gt;&lt;h3&gt;The chart&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;Live Chart&lt;/b&gt; (C on the tank) plots the average fitness (solid) and the best (dashed) against the target&apos;s length (dotted), and the population below them. A dashed line marks each edit, plague and switch of selection; a sentence typed in one go makes one mark. The chart&apos;s menu saves it as SVG or PNG.&lt;/p&gt;&lt;h3&gt;Saving and opening&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save Run&lt;/b&gt; (Ctrl+S on the tank) keeps the seed and everything you did, cycle by cycle. &lt;b&gt;Open Run&lt;/b&gt; (Ctrl+O), a run file dropped on the tank, or &lt;i&gt;kelvor FILE.kelvor-run&lt;/i&gt; replays it to where it was saved, paused, ready to go on; kelvor-sim --replay FILE runs it without windows. The tank&apos;s menu also saves the tank as a picture and the run&apos;s statistics as CSV for a spreadsheet.&lt;/p&gt;&lt;p&gt;While the control window is minimised, its title on the taskbar shows the average fitness. Closing the control window ends the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Wie Kelvor funktioniert&lt;/h2&gt;&lt;p&gt;Jede Beschriftung, die durch das Becken treibt, ist eine &lt;b&gt;Kreatur&lt;/b&gt;: eine kurze Zeichenkette, ihr Genom. Der Lauf beginnt mit einer Kreatur, &lt;i&gt;a&lt;/i&gt;, und bei Tempo 1x rechnet das Programm zehn &lt;b&gt;Zyklen&lt;/b&gt; in der Sekunde. Über viele Zyklen treiben die Zeichenketten auf den Satz zu, den Sie als &lt;b&gt;Ziel&lt;/b&gt; eintippen, obwohl keiner Kreatur je gesagt wird, was er lautet.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;Die Fitness einer Kreatur ist die Länge des Ziels abzüglich der Zahl der Änderungen (Buchstaben einfügen, entfernen oder ersetzen), die ihre Zeichenkette in das Ziel verwandeln; ein Buchstabe in falscher Groß- oder Kleinschreibung kostet eine halbe Änderung. Eine Kreatur, die das Ziel genau trifft, erreicht die Länge des Ziels, den besten möglichen Wert. Die Anzeige &lt;b&gt;Fitness&lt;/b&gt; zeigt den Durchschnitt über alle Kreaturen. Eine &lt;b&gt;negative Fitness&lt;/b&gt; heißt: Die Zeichenketten brauchen mehr Änderungen, als das Ziel Buchstaben hat; sie sind noch weiter vom Ziel entfernt als eine leere Zeichenkette, wie am Anfang eines Laufs mit einem langen Ziel.&lt;/p&gt;&lt;h3&gt;Ein Zyklus&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Die durchschnittliche Fitness wird berechnet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Geburten&lt;/b&gt;: Jede Kreatur mit genug Energie teilt sich in zwei. Jedes zehnte Kind trägt eine zufällige Änderung; die Farbe jedes Kindes verschiebt sich ein wenig.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fütterung&lt;/b&gt;: Jede Kreatur gewinnt so viel, wie ihre Fitness den Durchschnitt übertrifft, dazu ihren Anteil am &lt;b&gt;Futter&lt;/b&gt;, mit etwas Glück oder Pech, und zahlt ihren Unterhalt. Fittere Kreaturen gewinnen Energie und teilen sich früher; die anderen verhungern. Das Futter teilen sich alle, mehr Futter hält also mehr Kreaturen am Leben. &lt;b&gt;Population&lt;/b&gt; zählt die Kreaturen, die im letzten Zyklus gefüttert wurden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tode&lt;/b&gt;: Kreaturen ohne Energie sterben, und alte Kreaturen sterben zufällig.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Keine Kreatur zielt auf das Ziel: Die fitteren hinterlassen einfach mehr Nachkommen. Das ist natürliche Auslese.&lt;/p&gt;&lt;h3&gt;Die Bedienelemente&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ziel&lt;/b&gt;: Tippen Sie einen neuen Satz; jede Kreatur wird sofort an ihm gemessen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Futter&lt;/b&gt;: Mehr Futter lässt die Population wachsen, weniger schrumpfen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pest&lt;/b&gt; (Alt+P) tötet alle Kreaturen bis auf die fünf jüngsten; sehen Sie zu, wie deren Nachkommen das Becken wieder füllen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Anhalten&lt;/b&gt; und &lt;b&gt;Fortsetzen&lt;/b&gt; (F5 oder die Leertaste im Becken) halten die Uhr an und lassen sie weiterlaufen; &lt;b&gt;Schritt&lt;/b&gt; (F6 oder S im Becken) rechnet im angehaltenen Zustand einen Zyklus.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Neuer Lauf&lt;/b&gt; (Strg+N) beginnt wieder mit einer Kreatur und einem Startwert Ihrer Wahl; derselbe Startwert mit demselben Ziel und Futter ergibt denselben Lauf.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tempo&lt;/b&gt; lässt die Zyklen halb so schnell bis zehnmal so schnell laufen, oder so schnell der Rechner kann.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Auslese&lt;/b&gt;: Ohne Haken gewinnt jede Kreatur nur ihren Anteil am Futter, gleich wie fit sie ist; die Zeichenketten treiben dann zufällig, und der Durchschnitt bleibt niedrig. &lt;b&gt;Vergleich&lt;/b&gt; lässt einen solchen Zwilling aus demselben Startwert neben dem Lauf rechnen und zeichnet seinen Durchschnitt ins Diagramm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vorlagen&lt;/b&gt; im Menü des Beckens richten ein Szenario für den Unterricht ein und sagen, worauf zu achten ist.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Das Becken&lt;/h3&gt;&lt;p&gt;Ein Rechtsklick auf das Becken oder die Menütaste darauf öffnet sein Menü. Ein Klick auf eine Beschriftung öffnet den &lt;b&gt;Inspektor&lt;/b&gt;: Er folgt dieser Kreatur und zeigt ihre Zeichenkette, Fitness, Energie und ihr Alter, dazu ihre Abstammung von der Ur-Kreatur, jede Zeichenkette am Ziel ausgerichtet. Strg+Plus und Strg+Minus machen die Beschriftungen für einen Beamer größer oder kleiner, Strg+0 stellt sie zurück; die Größe bleibt gespeichert. Mit &lt;b&gt;Anzeigen wachsen mit&lt;/b&gt;, im selben Menü, wächst das Steuerfenster mit ihnen, so weit der Bildschirm Platz hat.&lt;/p&gt;&lt;h3&gt;Das Diagramm&lt;/h3&gt;&lt;p&gt;Das &lt;b&gt;Live-Diagramm&lt;/b&gt; (C im Becken) zeigt die durchschnittliche Fitness (durchgezogen) und die beste (gestrichelt) vor der Länge des Ziels (gepunktet), darunter die Population. Eine gestrichelte Linie markiert jede Änderung, jede Pest und jedes Umschalten der Auslese; ein in einem Zug getippter Satz ergibt eine Marke. Das Menü des Diagramms speichert es als SVG oder PNG.&lt;/p&gt;&lt;h3&gt;Speichern und Öffnen&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Lauf speichern&lt;/b&gt; (Strg+S im Becken) bewahrt den Startwert und alles, was Sie getan haben, Zyklus für Zyklus. &lt;b&gt;Lauf öffnen&lt;/b&gt; (Strg+O), eine auf das Becken gezogene Lauf-Datei oder &lt;i&gt;kelvor DATEI.kelvor-run&lt;/i&gt; spielt ihn bis dorthin nach, wo er gespeichert wurde, angehalten und bereit zum Weiterlaufen; kelvor-sim --replay DATEI rechnet ihn ohne Fenster. Das Menü des Beckens speichert außerdem das Becken als Bild und die Statistik des Laufs als CSV für eine Tabellenkalkulation.&lt;/p&gt;&lt;p&gt;Solange das Steuerfenster minimiert ist, zeigt sein Titel in der Taskleiste die durchschnittliche Fitness. Wer das Steuerfenster schließt, beendet das Programm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TInspectorWindow</name>
    <message>
        <source>Kelvor Critter</source>
        <translation>Kelvor-Kreatur</translation>
    </message>
    <message>
        <source>This critter has died.</source>
        <translation>Diese Kreatur ist gestorben.</translation>
    </message>
    <message>
        <source>Genome:</source>
        <translation>Genom:</translation>
    </message>
    <message>
        <source>Fitness:</source>
        <translation>Fitness:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energie:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Line of descent:</source>
        <translation>Abstammungslinie:</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gemessen an %2</translation>
    </message>
    <message>
        <source>No line of descent is kept in this run.</source>
        <translation>In diesem Lauf wird keine Abstammungslinie geführt.</translation>
    </message>
    <message>
        <source>1 genome</source>
        <translation>1 Genom</translation>
    </message>
    <message>
        <source>%1 genomes</source>
        <translation>%1 Genome</translation>
    </message>
    <message>
        <source>%1 from the seed, against %2</source>
        <translation>%1 seit der Ur-Kreatur, gemessen an %2</translation>
    </message>
    <message>
        <source>marks: | match, * substitution, - byte the genome lacks, + byte it has over</source>
        <translation>Zeichen: | gleich, * ersetzt, - Byte fehlt dem Genom, + Byte hat es zu viel</translation>
    </message>
    <message>
        <source>cycle %1  fitness %2  edits %3  %4</source>
        <translation>Zyklus %1  Fitness %2  Änderungen %3  %4</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>genome</source>
        <translation>Genom</translation>
    </message>
</context>
<context>
    <name>TKelvorApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TPresets</name>
    <message>
        <source>Pr&amp;esets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>A short target</source>
        <translation>Ein kurzes Ziel</translation>
    </message>
    <message>
        <source>Watch the average fitness climb to the target&apos;s length of 3 within a few minutes, and the tank fill with &quot;Hi!&quot;.</source>
        <translation>Sehen Sie zu, wie die durchschnittliche Fitness in wenigen Minuten auf die Länge des Ziels, 3, steigt und sich das Becken mit „Hi!“ füllt.</translation>
    </message>
    <message>
        <source>Starvation</source>
        <translation>Hunger</translation>
    </message>
    <message>
        <source>Watch the population shrink to a handful: with so few critters, fewer children carry a lucky edit, and the fitness rises more slowly.</source>
        <translation>Sehen Sie zu, wie die Population auf eine Handvoll schrumpft: Bei so wenigen Kreaturen tragen weniger Kinder eine glückliche Änderung, und die Fitness steigt langsamer.</translation>
    </message>
    <message>
        <source>Plague and recovery</source>
        <translation>Pest und Erholung</translation>
    </message>
    <message>
        <source>Watch the five survivors&apos; offspring fill the tank again; the fitness they carried survives with them.</source>
        <translation>Sehen Sie zu, wie die Nachkommen der fünf Überlebenden das Becken wieder füllen; die Fitness, die sie trugen, überlebt mit ihnen.</translation>
    </message>
    <message>
        <source>Selection off</source>
        <translation>Auslese aus</translation>
    </message>
    <message>
        <source>Watch the average fitness stop climbing and wander: without selection nothing steers the strings toward the target.</source>
        <translation>Sehen Sie zu, wie die durchschnittliche Fitness aufhört zu steigen und umherwandert: Ohne Auslese lenkt nichts die Zeichenketten zum Ziel.</translation>
    </message>
</context>
<context>
    <name>TReplayProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRunChart</name>
    <message>
        <source>target: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>food: %1</source>
        <translation>Futter: %1</translation>
    </message>
    <message>
        <source>plague</source>
        <translation>Pest</translation>
    </message>
    <message>
        <source>tank: %1 x %2</source>
        <translation>Becken: %1 × %2</translation>
    </message>
    <message numerus="yes">
        <source>%n plagues</source>
        <translation>
            <numerusform>%n-mal Pest</numerusform>
            <numerusform>%n-mal Pest</numerusform>
        </translation>
    </message>
    <message>
        <source>average fitness</source>
        <translation>durchschnittliche Fitness</translation>
    </message>
    <message>
        <source>best fitness</source>
        <translation>beste Fitness</translation>
    </message>
    <message>
        <source>target length</source>
        <translation>Länge des Ziels</translation>
    </message>
    <message>
        <source>population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>target length %1</source>
        <translation>Länge des Ziels %1</translation>
    </message>
    <message>
        <source>cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>No cycles yet</source>
        <translation>Noch keine Zyklen</translation>
    </message>
    <message>
        <source>selection on</source>
        <translation>Auslese an</translation>
    </message>
    <message>
        <source>selection off</source>
        <translation>Auslese aus</translation>
    </message>
    <message>
        <source>average without selection</source>
        <translation>Durchschnitt ohne Auslese</translation>
    </message>
</context>
<context>
    <name>TRunControl</name>
    <message>
        <source>&amp;Step One Cycle</source>
        <translation>Einen &amp;Zyklus weiter</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Paused: %1 resumes, %2 steps one cycle</source>
        <translation>Angehalten: %1 setzt fort, %2 rechnet einen Zyklus</translation>
    </message>
</context>
<context>
    <name>TRunFileReasons</name>
    <message>
        <source>the file is empty; a run file starts with &quot;kelvor-run 2&quot;</source>
        <translation>die Datei ist leer; eine Lauf-Datei beginnt mit &quot;kelvor-run 2&quot;</translation>
    </message>
    <message>
        <source>not a Kelvor run file, which starts with &quot;kelvor-run 2&quot;</source>
        <translation>keine Kelvor-Lauf-Datei, die mit &quot;kelvor-run 2&quot; beginnt</translation>
    </message>
    <message>
        <source>a run file of another version; this program reads versions 1 and 2</source>
        <translation>eine Lauf-Datei einer anderen Version; dieses Programm liest die Versionen 1 und 2</translation>
    </message>
    <message>
        <source>the last line has no line end, so the file was cut short</source>
        <translation>die letzte Zeile hat kein Zeilenende, die Datei wurde also abgeschnitten</translation>
    </message>
    <message>
        <source>the file ends here; expected %1</source>
        <translation>die Datei endet hier; erwartet war %1</translation>
    </message>
    <message>
        <source>expected %1 here</source>
        <translation>hier wird %1 erwartet</translation>
    </message>
    <message>
        <source>the file ends here; expected end N, the count of events (the file was cut short)</source>
        <translation>die Datei endet hier; erwartet war end N, die Zahl der Ereignisse (die Datei wurde abgeschnitten)</translation>
    </message>
    <message>
        <source>the end line counts %1 events, but the file holds %2</source>
        <translation>die end-Zeile zählt %1 Ereignisse, die Datei enthält aber %2</translation>
    </message>
    <message>
        <source>nothing may follow the end line</source>
        <translation>nach der end-Zeile darf nichts folgen</translation>
    </message>
    <message>
        <source>the seed must be a whole number from %1 to %2</source>
        <translation>der Startwert muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the count of cycles must be a whole number from %1 to %2</source>
        <translation>die Zahl der Zyklen muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the tank&apos;s width must be a whole number from %1 to %2</source>
        <translation>die Breite des Beckens muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the tank&apos;s height must be a whole number from %1 to %2</source>
        <translation>die Höhe des Beckens muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the count of events must be a whole number from %1 to %2</source>
        <translation>die Zahl der Ereignisse muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>an event&apos;s cycle must be a whole number from %1 to %2</source>
        <translation>der Zyklus eines Ereignisses muss eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the plague&apos;s survivors must be a whole number from %1 to %2</source>
        <translation>die Überlebenden der Pest müssen eine ganze Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>the mutation chance must be a number from 0 to 1</source>
        <translation>die Mutationswahrscheinlichkeit muss eine Zahl von 0 bis 1 sein</translation>
    </message>
    <message>
        <source>the birth energy must be a number above 0</source>
        <translation>die Geburtsenergie muss eine Zahl über 0 sein</translation>
    </message>
    <message>
        <source>the case rule must be half, full or ignore</source>
        <translation>die Regel für Groß- und Kleinschreibung muss half, full oder ignore sein</translation>
    </message>
    <message>
        <source>the tank&apos;s size must be WIDTHxHEIGHT</source>
        <translation>die Größe des Beckens muss BREITExHÖHE sein</translation>
    </message>
    <message>
        <source>a text is missing here</source>
        <translation>hier fehlt ein Text</translation>
    </message>
    <message>
        <source>a text with a quote or a backslash must be in double quotes</source>
        <translation>ein Text mit einem Anführungszeichen oder einem Backslash muss in doppelten Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>dem Text fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>unexpected text at the end of the line</source>
        <translation>unerwarteter Text am Ende der Zeile</translation>
    </message>
    <message>
        <source>the escape at the end of the line is cut off</source>
        <translation>die Escape-Folge am Ende der Zeile ist abgeschnitten</translation>
    </message>
    <message>
        <source>\x must be followed by two hex digits</source>
        <translation>auf \x müssen zwei Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>unknown escape (the escapes are \\ \&quot; \t \n \r \xHH)</source>
        <translation>unbekannte Escape-Folge (die Escape-Folgen sind \\ \&quot; \t \n \r \xHH)</translation>
    </message>
    <message>
        <source>events must be in the order of their cycles, but this one comes after cycle %1</source>
        <translation>Ereignisse müssen in der Reihenfolge ihrer Zyklen stehen, dieses kommt aber nach Zyklus %1</translation>
    </message>
    <message>
        <source>selection must be followed by on or off</source>
        <translation>auf selection muss on oder off folgen</translation>
    </message>
    <message>
        <source>unknown event (expected target, food, plague, tank or selection after the cycle)</source>
        <translation>unbekanntes Ereignis (erwartet nach dem Zyklus: target, food, plague, tank oder selection)</translation>
    </message>
</context>
<context>
    <name>TRunOpener</name>
    <message>
        <source>&amp;Open Run...</source>
        <translation>Lauf ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>not a regular file; a run file is one that kelvor saved</source>
        <translation>keine gewöhnliche Datei; eine Lauf-Datei ist eine, die kelvor gespeichert hat</translation>
    </message>
    <message>
        <source>larger than 64 MiB, far more than any run file</source>
        <translation>größer als 64 MiB, weit mehr als jede Lauf-Datei</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source> (found &quot;%1&quot;)</source>
        <translation> (gefunden: „%1“)</translation>
    </message>
    <message>
        <source>Open run</source>
        <translation>Lauf öffnen</translation>
    </message>
    <message>
        <source>Kelvor runs (*.%1);;All files (*)</source>
        <translation>Kelvor-Läufe (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be opened; the run goes on as it was.

%2</source>
        <translation>%1 kann nicht geöffnet werden; der Lauf geht weiter wie bisher.

%2</translation>
    </message>
    <message>
        <source>Replaying the run to cycle %1...</source>
        <translation>Der Lauf wird bis Zyklus %1 nachgespielt...</translation>
    </message>
</context>
<context>
    <name>TRunSaver</name>
    <message>
        <source>Sa&amp;ve Run...</source>
        <translation>Lauf &amp;speichern...</translation>
    </message>
    <message>
        <source>Save run</source>
        <translation>Lauf speichern</translation>
    </message>
    <message>
        <source>The run could not be saved to %1.

%2</source>
        <translation>Der Lauf konnte nicht in %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Kelvor runs (*.%1);;All files (*)</source>
        <translation>Kelvor-Läufe (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save S&amp;tatistics...</source>
        <translation>S&amp;tatistik speichern...</translation>
    </message>
    <message>
        <source>Save statistics</source>
        <translation>Statistik speichern</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The statistics could not be saved to %1.

%2</source>
        <translation>Die Statistik konnte nicht unter %1 gespeichert werden.

%2</translation>
    </message>
</context>
<context>
    <name>TStatisticsSaver</name>
    <message>
        <source>the statistics were not all written</source>
        <translation>die Statistik wurde nicht vollständig geschrieben</translation>
    </message>
</context>
<context>
    <name>TTankWindow</name>
    <message>
        <source>Kelvor Tank</source>
        <translation>Kelvor-Becken</translation>
    </message>
    <message>
        <source>Kelvor Tank (paused)</source>
        <translation>Kelvor-Becken (angehalten)</translation>
    </message>
    <message>
        <source>&amp;Larger Labels</source>
        <translation>&amp;Größere Beschriftungen</translation>
    </message>
    <message>
        <source>S&amp;maller Labels</source>
        <translation>&amp;Kleinere Beschriftungen</translation>
    </message>
    <message>
        <source>Normal Label Si&amp;ze</source>
        <translation>&amp;Normale Beschriftungen</translation>
    </message>
    <message>
        <source>Save Tank P&amp;icture...</source>
        <translation>&amp;Bild des Beckens speichern...</translation>
    </message>
    <message>
        <source>Save tank picture</source>
        <translation>Bild des Beckens speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
</TS>
