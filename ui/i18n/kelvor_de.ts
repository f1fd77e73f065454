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
        <source>The average fitness of the critters: the target&apos;s length less the edits that turn a critter&apos;s string into the target. The best there is equals the target&apos;s length.</source>
        <translation>Die durchschnittliche Fitness der Kreaturen: die Länge des Ziels abzüglich der Änderungen, die die Zeichenkette einer Kreatur in das Ziel verwandeln. Der beste mögliche Wert ist die Länge des Ziels.</translation>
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
        <source>How many critters live in the tank.</source>
        <translation>Wie viele Kreaturen im Becken leben.</translation>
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
        <source>How many cycles have run; the program runs ten a second.</source>
        <translation>Wie viele Zyklen gelaufen sind; das Programm rechnet zehn in der Sekunde.</translation>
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
        <source>&lt;h2&gt;How Kelvor works&lt;/h2&gt;&lt;p&gt;Each label drifting in the tank is a &lt;b&gt;critter&lt;/b&gt;: a short string, its genome. The run starts from one critter, &lt;i&gt;a&lt;/i&gt;, and ten times a second the program runs a &lt;b&gt;cycle&lt;/b&gt;. Over many cycles the strings drift toward the sentence you type as the &lt;b&gt;Target&lt;/b&gt;, although no critter is ever told what it is.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;A critter&apos;s fitness is the target&apos;s length less the number of edits (letters put in, taken out or changed) that turn its string into the target; a letter in the wrong case costs half an edit. A critter that spells the target exactly scores the target&apos;s length, the best there is. The &lt;b&gt;Fitness&lt;/b&gt; read-out is the average over all critters.&lt;/p&gt;&lt;h3&gt;One cycle&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;The average fitness is worked out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Births&lt;/b&gt;: every critter with enough energy splits in two. One child in ten carries one random edit; every child&apos;s colour shifts a little.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feeding&lt;/b&gt;: every critter gains the amount by which its fitness beats the average, plus its share of the &lt;b&gt;Food&lt;/b&gt;, with some luck either way, and pays its upkeep. Fitter critters gain energy and split sooner; the others starve. Food is shared among all, so more food keeps more critters alive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Deaths&lt;/b&gt;: critters out of energy die, and old critters die by chance.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;No critter aims at the target: the fitter ones simply leave more offspring. That is natural selection.&lt;/p&gt;&lt;h3&gt;What you can do&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Type a new &lt;b&gt;Target&lt;/b&gt;: every critter is scored against it at once.&lt;/li&gt;&lt;li&gt;Change the &lt;b&gt;Food&lt;/b&gt; to grow or shrink the population.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plague&lt;/b&gt; (Alt+P) kills all but the five newest critters; watch their offspring fill the tank again.&lt;/li&gt;&lt;li&gt;Right-click the tank, or press the Menu key on it, for its menu: &lt;b&gt;Space&lt;/b&gt; pauses and resumes, &lt;b&gt;S&lt;/b&gt; runs one cycle while paused, &lt;b&gt;F1&lt;/b&gt; opens this page.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;While the control window is minimised, its title on the taskbar shows the average fitness. Closing the control window ends the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Wie Kelvor funktioniert&lt;/h2&gt;&lt;p&gt;Jede Beschriftung, die durch das Becken treibt, ist eine &lt;b&gt;Kreatur&lt;/b&gt;: eine kurze Zeichenkette, ihr Genom. Der Lauf beginnt mit einer Kreatur, &lt;i&gt;a&lt;/i&gt;, und zehnmal in der Sekunde rechnet das Programm einen &lt;b&gt;Zyklus&lt;/b&gt;. Über viele Zyklen treiben die Zeichenketten auf den Satz zu, den Sie als &lt;b&gt;Ziel&lt;/b&gt; eintippen, obwohl keiner Kreatur je gesagt wird, was er lautet.&lt;/p&gt;&lt;h3&gt;Fitness&lt;/h3&gt;&lt;p&gt;Die Fitness einer Kreatur ist die Länge des Ziels abzüglich der Zahl der Änderungen (Buchstaben einfügen, entfernen oder ersetzen), die ihre Zeichenkette in das Ziel verwandeln; ein Buchstabe in falscher Groß- oder Kleinschreibung kostet eine halbe Änderung. Eine Kreatur, die das Ziel genau trifft, erreicht die Länge des Ziels, den besten möglichen Wert. Die Anzeige &lt;b&gt;Fitness&lt;/b&gt; zeigt den Durchschnitt über alle Kreaturen.&lt;/p&gt;&lt;h3&gt;Ein Zyklus&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Die durchschnittliche Fitness wird berechnet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Geburten&lt;/b&gt;: Jede Kreatur mit genug Energie teilt sich in zwei. Jedes zehnte Kind trägt eine zufällige Änderung; die Farbe jedes Kindes verschiebt sich ein wenig.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fütterung&lt;/b&gt;: Jede Kreatur gewinnt so viel, wie ihre Fitness den Durchschnitt übertrifft, dazu ihren Anteil am &lt;b&gt;Futter&lt;/b&gt;, mit etwas Glück oder Pech, und zahlt ihren Unterhalt. Fittere Kreaturen gewinnen Energie und teilen sich früher; die anderen verhungern. Das Futter teilen sich alle, mehr Futter hält also mehr Kreaturen am Leben.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tode&lt;/b&gt;: Kreaturen ohne Energie sterben, und alte Kreaturen sterben zufällig.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Keine Kreatur zielt auf das Ziel: Die fitteren hinterlassen einfach mehr Nachkommen. Das ist natürliche Auslese.&lt;/p&gt;&lt;h3&gt;Was Sie tun können&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Tippen Sie ein neues &lt;b&gt;Ziel&lt;/b&gt;: Jede Kreatur wird sofort an ihm gemessen.&lt;/li&gt;&lt;li&gt;Ändern Sie das &lt;b&gt;Futter&lt;/b&gt;, um die Population wachsen oder schrumpfen zu lassen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pest&lt;/b&gt; (Alt+P) tötet alle Kreaturen bis auf die fünf jüngsten; sehen Sie zu, wie deren Nachkommen das Becken wieder füllen.&lt;/li&gt;&lt;li&gt;Ein Rechtsklick auf das Becken oder die Menütaste darauf öffnet sein Menü: &lt;b&gt;Leertaste&lt;/b&gt; hält an und setzt fort, &lt;b&gt;S&lt;/b&gt; rechnet im angehaltenen Zustand einen Zyklus, &lt;b&gt;F1&lt;/b&gt; öffnet diese Seite.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Solange das Steuerfenster minimiert ist, zeigt sein Titel in der Taskleiste die durchschnittliche Fitness. Wer das Steuerfenster schließt, beendet das Programm.&lt;/p&gt;</translation>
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
</context>
</TS>
