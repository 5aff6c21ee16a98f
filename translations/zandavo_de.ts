<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DossierField</name>
    <message>
        <source>Code of competition :</source>
        <translation>Wettbewerbscode :</translation>
    </message>
    <message>
        <source>Site code :</source>
        <translation>Anlagencode :</translation>
    </message>
    <message>
        <source>Name of competition:</source>
        <translation>Name des Wettbewerbs:</translation>
    </message>
    <message>
        <source>Date: From : (dd/mm/yyyy)</source>
        <translation>Datum: Von : (TT/MM/JJJJ)</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Bis :</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>Austragungsort:</translation>
    </message>
    <message>
        <source>Organizing Country:</source>
        <translation>Ausrichterland:</translation>
    </message>
    <message>
        <source>GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :</source>
        <translation>GPS-Position der Anlage (z. B. Dubna: 56 44 03.28 N 37 07 41.54 E) :</translation>
    </message>
    <message>
        <source>Type of competition:</source>
        <translation>Art des Wettbewerbs:</translation>
    </message>
    <message>
        <source>Were cash prizes or merchandise awarded (Yes/No)</source>
        <translation>Wurden Geld- oder Sachpreise vergeben (Yes/No)</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Betrag :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (W 5.01)</source>
        <translation>1. Boote und Ausrüstung (W 5.01)</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>3. Arrangement for checking skis (W 5.08)</source>
        <translation>3. Vorkehrung zur Kontrolle der Ski (W 5.08)</translation>
    </message>
    <message>
        <source>Handles</source>
        <translation>Hanteln</translation>
    </message>
    <message>
        <source>5. Arrangement for checking of skier supplied handles (W 5.11)</source>
        <translation>5. Vorkehrung zur Kontrolle der vom Läufer mitgebrachten Hanteln (W 5.11)</translation>
    </message>
    <message>
        <source>7. Homologation notice posted before start</source>
        <translation>7. Homologationsaushang vor dem Start ausgehängt</translation>
    </message>
    <message>
        <source>8. Automatic timing-jump( W 10.05)</source>
        <translation>8. Automatische Zeitmessung Springen ( W 10.05)</translation>
    </message>
    <message>
        <source>9. Jump distance indication (W 10.12)</source>
        <translation>9. Sprungweitenanzeige (W 10.12)</translation>
    </message>
    <message>
        <source>10. Video Jump Distance measurement (W 10.12)</source>
        <translation>10. Video-Sprungweitenmessung (W 10.12)</translation>
    </message>
    <message>
        <source>Backup video tape</source>
        <translation>Backup-Videoband</translation>
    </message>
    <message>
        <source>11. Automatic timing-slalom (W 8.05)</source>
        <translation>11. Automatische Zeitmessung Slalom (W 8.05)</translation>
    </message>
    <message>
        <source>12. Position and height of slalom towers (W 8.06 and W diagram 6)</source>
        <translation>12. Position und Höhe der Slalomtürme (W 8.06 und W Diagramm 6)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (W 8.13) :</source>
        <translation>12a. Slalom-Offizielle (W 8.13) :</translation>
    </message>
    <message>
        <source>13. Slalom buoys (W 8.07)</source>
        <translation>13. Slalombojen (W 8.07)</translation>
    </message>
    <message>
        <source>14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)</source>
        <translation>14.  Slalom-Bootsspur-Überwachungssystem (BPMS) (W 8.15)</translation>
    </message>
    <message>
        <source>14a. Video Screen Width Ratio of Far Gates (minimum 20%)</source>
        <translation>14a. Bildbreitenanteil der fernen Tore im Video (mindestens 20%)</translation>
    </message>
    <message>
        <source>14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>14b. Videoaufzeichnung mindestens 704x480 Pixel bei mindestens 25fps (30fps bei NTSC)</translation>
    </message>
    <message>
        <source>14c. Boat Path Monitoring System Used:</source>
        <translation>14c. Verwendetes Bootsspur-Überwachungssystem:</translation>
    </message>
    <message>
        <source>(i)  Self-Check using BPMS</source>
        <translation>(i)  Selbstprüfung mit dem BPMS</translation>
    </message>
    <message>
        <source>(ii) Comparing to Official Survey</source>
        <translation>(ii) Vergleich mit der offiziellen Vermessung</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S1: (m)</source>
        <translation>Mittellinie (Achse) - S1: (m)</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S6: (m)</source>
        <translation>Mittellinie (Achse) - S6: (m)</translation>
    </message>
    <message>
        <source>14e. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>14e. Video der geforderten Durchfahrten oder BPMS-Daten an die Konföderation übermittelt</translation>
    </message>
    <message>
        <source>Filename or Method Used:</source>
        <translation>Dateiname oder verwendete Methode:</translation>
    </message>
    <message>
        <source>15. Trick course checked (W diagram 3)</source>
        <translation>15. Figurenstrecke geprüft (W Diagramm 3)</translation>
    </message>
    <message>
        <source>16. Position and height of trick towers (W 9.11)</source>
        <translation>16. Position und Höhe der Figurentürme (W 9.11)</translation>
    </message>
    <message>
        <source>5 Judges</source>
        <translation>5 Richter</translation>
    </message>
    <message>
        <source>1 set  of 3 Judges with immediate Video replay</source>
        <translation>1 Gruppe  von 3 Richtern mit sofortiger Videowiederholung</translation>
    </message>
    <message>
        <source>2 sets  of 3 Judges with immediate Video replay</source>
        <translation>2 Gruppen  von 3 Richtern mit sofortiger Videowiederholung</translation>
    </message>
    <message>
        <source>17a. Video trick timing (W 9.14)</source>
        <translation>17a. Video-Zeitmessung Figuren (W 9.14)</translation>
    </message>
    <message>
        <source>operator: Additional Judge</source>
        <translation>Bedienung: zusätzlicher Richter</translation>
    </message>
    <message>
        <source>or Chief Judge</source>
        <translation>oder Chefrichter</translation>
    </message>
    <message>
        <source>18. VHS video/digital tricks (W 9.17)</source>
        <translation>18. VHS-Video/digitale Figurenaufzeichnung (W 9.17)</translation>
    </message>
    <message>
        <source>19. Manufacturer of Video Tricks Timing system:</source>
        <translation>19. Hersteller des Video-Zeitmesssystems für Figuren:</translation>
    </message>
    <message>
        <source>20. Slalom course type :</source>
        <translation>20. Typ der Slalomstrecke :</translation>
    </message>
    <message>
        <source>20a. Boat course straightness checked visually</source>
        <translation>20a. Geradheit der Bootsspur visuell geprüft</translation>
    </message>
    <message>
        <source>21. Jump Boat Path Monitoring (W 8.15)</source>
        <translation>21. Bootsspur-Überwachung Springen (W 8.15)</translation>
    </message>
    <message>
        <source>21. ASSG for Disabled V skiers :</source>
        <translation>21. ASSG für behinderte V-Läufer :</translation>
    </message>
    <message>
        <source>21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>21a. Videoaufzeichnung mindestens 704x480 Pixel bei mindestens 25fps (30fps bei NTSC)</translation>
    </message>
    <message>
        <source>21b. Boat Path Monitoring System Used:</source>
        <translation>21b. Verwendetes Bootsspur-Überwachungssystem:</translation>
    </message>
    <message>
        <source>Centerline (Axe) - 180m: (m)</source>
        <translation>Mittellinie (Achse) - 180m: (m)</translation>
    </message>
    <message>
        <source>21d. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>21d. Video der geforderten Durchfahrten oder BPMS-Daten an die Konföderation übermittelt</translation>
    </message>
    <message>
        <source>22. The ramp surface is a flat plane (W10.02f)</source>
        <translation>22. Die Schanzenoberfläche ist eine ebene Fläche (W10.02f)</translation>
    </message>
    <message>
        <source>Width (W 10.02a) at top (m)</source>
        <translation>Breite (W 10.02a) oben (m)</translation>
    </message>
    <message>
        <source>at bottom (m)</source>
        <translation>unten (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), left side (m)</source>
        <translation>Oberkante bis 6.50m-Linie (W 10.02b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Right side (m)</source>
        <translation>Rechte Seite (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), left side (m)</source>
        <translation>Oberkante bis 7,00m-Linie (W 10.02b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (W 10.02b,h), left side (m)</source>
        <translation>Oberkante bis Wasserlinie (W 10.02b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (W 10.02c)   (m)</source>
        <translation>Länge unter Wasser ab 7.00m-Linie (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>Diagonal measurement (cm)</source>
        <translation>Diagonalmessung (cm)</translation>
    </message>
    <message>
        <source>Center measurement (cm)</source>
        <translation>Mittenmessung (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (m)</source>
        <translation>Punkt der max. Abweichung ab Schanzenoberkante (m)</translation>
    </message>
    <message>
        <source>Apron under water (W 10.02g)</source>
        <translation>Schürze unter Wasser (W 10.02g)</translation>
    </message>
    <message>
        <source>Apron full length (W 10.02g)</source>
        <translation>Schürze auf voller Länge (W 10.02g)</translation>
    </message>
    <message>
        <source>Sighting line (W 10.02i)</source>
        <translation>Visierlinie (W 10.02i)</translation>
    </message>
    <message>
        <source>Secure anchoring (W 10.02i)</source>
        <translation>Sichere Verankerung (W 10.02i)</translation>
    </message>
    <message>
        <source>Apron Angle  (W 10.02k) Jump height (m)</source>
        <translation>Schürzenwinkel  (W 10.02k) Schanzenhöhe (m)</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m)</source>
        <translation>Länge der Schürzenkante von der oberen Ecke bis zum Wasser (m)</translation>
    </message>
    <message>
        <source>ratio of Length/height (min:0.5, max:0.883)</source>
        <translation>Verhältnis Länge/Höhe (min:0.5, max:0.883)</translation>
    </message>
    <message>
        <source>40 m buoy, survey X</source>
        <translation>40-m-Boje, Vermessung X</translation>
    </message>
    <message>
        <source>40 m buoy, survey Y</source>
        <translation>40-m-Boje, Vermessung Y</translation>
    </message>
    <message>
        <source>40 m buoy, video X</source>
        <translation>40-m-Boje, Video X</translation>
    </message>
    <message>
        <source>40 m buoy, video Y</source>
        <translation>40-m-Boje, Video Y</translation>
    </message>
    <message>
        <source>Third buoy, survey X</source>
        <translation>Dritte Boje, Vermessung X</translation>
    </message>
    <message>
        <source>Third buoy, survey Y</source>
        <translation>Dritte Boje, Vermessung Y</translation>
    </message>
    <message>
        <source>Third buoy, video X</source>
        <translation>Dritte Boje, Video X</translation>
    </message>
    <message>
        <source>Third buoy, video Y</source>
        <translation>Dritte Boje, Video Y</translation>
    </message>
    <message>
        <source>60 m buoy, survey X</source>
        <translation>60-m-Boje, Vermessung X</translation>
    </message>
    <message>
        <source>60 m buoy, survey Y</source>
        <translation>60-m-Boje, Vermessung Y</translation>
    </message>
    <message>
        <source>60 m buoy, video X</source>
        <translation>60-m-Boje, Video X</translation>
    </message>
    <message>
        <source>60 m buoy, video Y</source>
        <translation>60-m-Boje, Video Y</translation>
    </message>
    <message>
        <source>Jump system manufacturer :</source>
        <translation>Hersteller des Sprungsystems :</translation>
    </message>
    <message>
        <source>Speed control mode for tricks (if applicable):</source>
        <translation>Modus der Geschwindigkeitsregelung bei Figuren (falls zutreffend):</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Von :</translation>
    </message>
    <message>
        <source>Site name :</source>
        <translation>Name der Anlage :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (Rule 5)</source>
        <translation>1. Boote und Ausrüstung (Regel 5)</translation>
    </message>
    <message>
        <source>2. Speed Control (Rule 5)</source>
        <translation>2. Geschwindigkeitsregelung (Regel 5)</translation>
    </message>
    <message>
        <source>3. Jump default Power Factor :</source>
        <translation>3. Standard-Power-Factor Springen :</translation>
    </message>
    <message>
        <source>1. Slalom course type :</source>
        <translation>1. Typ der Slalomstrecke :</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02): Survey date: :</source>
        <translation>2. Vermessung der Slalomstrecke beigefügt (8.17, 25.02): Vermessungsdatum: :</translation>
    </message>
    <message>
        <source>3. Slalom buoy diameter/height checked (8.07, 25.02) :</source>
        <translation>3. Durchmesser/Höhe der Slalombojen geprüft (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.02) :</source>
        <translation>4. Alle Bojen sind gut sichtbar (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.02) :</source>
        <translation>5. Führungsbojen visuell auf Geradheit geprüft (25.02) :</translation>
    </message>
    <message>
        <source>6. Gate Camera position and height (8.13/8.19) :</source>
        <translation>6. Position und Höhe der Torkamera (8.13/8.19) :</translation>
    </message>
    <message>
        <source>7. Gate Video Camera View and Recording (8.13, 25.06) :</source>
        <translation>7. Bildausschnitt und Aufzeichnung der Tor-Videokamera (8.13, 25.06) :</translation>
    </message>
    <message>
        <source>8. Position and height of slalom tower (8.06, 8.13) :</source>
        <translation>8. Position und Höhe des Slalomturms (8.06, 8.13) :</translation>
    </message>
    <message>
        <source>9. Slalom Shore Official Configuration (8.13) :</source>
        <translation>9. Aufstellung der Slalom-Offiziellen am Ufer (8.13) :</translation>
    </message>
    <message>
        <source>10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :</source>
        <translation>10. Vom Veranstalter gestellte Slalomleinen/Hanteln messen/prüfen (5.09) :</translation>
    </message>
    <message>
        <source>11. Arrangement for checking of skier supplied slalom handles (5.11) :</source>
        <translation>11. Vorkehrung zur Kontrolle der vom Läufer mitgebrachten Slalomhanteln (5.11) :</translation>
    </message>
    <message>
        <source>12. Speed control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Geschwindigkeitsregelung eingemessen (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>13. Boat Path Monitoring System Used (25.08) :</source>
        <translation>13. Verwendetes Bootsspur-Überwachungssystem (25.08) :</translation>
    </message>
    <message>
        <source>14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>14. Falls ein RTK-GPS-Bootsspur-Messsystem (BPMS) verwendet wird : verwendete Prüfmethode (25.02) : (i)  Selbstprüfung mit dem BPMS</translation>
    </message>
    <message>
        <source>or (ii) Comparing to Official Survey</source>
        <translation>oder (ii) Vergleich mit der offiziellen Vermessung</translation>
    </message>
    <message>
        <source>15. If video base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Falls videobasiertes BPMS verwendet, System geprüft (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. Boat camera and video recording (Class R) :</source>
        <translation>16. Bootskamera und Videoaufzeichnung (Klasse R) :</translation>
    </message>
    <message>
        <source>17. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>17. Falls kein BPMS verwendet, EC-Videodaten an Verband oder Konföderation übermittelt :</translation>
    </message>
    <message>
        <source>Uploaded filename (25.02) :</source>
        <translation>Hochgeladener Dateiname (25.02) :</translation>
    </message>
    <message>
        <source>18. ASSG for Disabled V skiers :</source>
        <translation>18. ASSG für behinderte V-Läufer :</translation>
    </message>
    <message>
        <source>1. Trick course checked (9.01/9.24) :</source>
        <translation>1. Figurenstrecke geprüft (9.01/9.24) :</translation>
    </message>
    <message>
        <source>2. Arrangement for checking rope release (9.13) :</source>
        <translation>2. Vorkehrung zur Kontrolle der Leinenauslösung (9.13) :</translation>
    </message>
    <message>
        <source>3. Additional weight available (9.14) :</source>
        <translation>3. Zusatzgewicht verfügbar (9.14) :</translation>
    </message>
    <message>
        <source>4. Tricks Officials (9.12) :</source>
        <translation>4. Figuren-Offizielle (9.12) :</translation>
    </message>
    <message>
        <source>5. Video Tricks Timing system manufacturer :</source>
        <translation>5. Hersteller des Video-Zeitmesssystems für Figuren :</translation>
    </message>
    <message>
        <source>6. Video Trick Timing System verified (25.03) :</source>
        <translation>6. Video-Zeitmesssystem für Figuren geprüft (25.03) :</translation>
    </message>
    <message>
        <source>7. Video Trick view/review speed :</source>
        <translation>7. Abspielgeschwindigkeit Figurenvideo (Ansicht/Überprüfung) :</translation>
    </message>
    <message>
        <source>1. Jump course type :</source>
        <translation>1. Typ der Sprungstrecke :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04). Survey date :</source>
        <translation>2. Vermessung der Sprungstrecke beigefügt (10.16, 25.04). Vermessungsdatum :</translation>
    </message>
    <message>
        <source>3. Jump buoy diameter/height per rule (8.07, 25.04) :</source>
        <translation>3. Durchmesser/Höhe der Sprungbojen regelkonform (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.04) :</source>
        <translation>4. Alle Bojen sind gut sichtbar (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.04) :</source>
        <translation>5. Führungsbojen visuell auf Geradheit geprüft (25.04) :</translation>
    </message>
    <message>
        <source>6. Ramp ratio verified and recorded (below) (10.02) :</source>
        <translation>6. Schanzenverhältnis geprüft und eingetragen (unten) (10.02) :</translation>
    </message>
    <message>
        <source>7. Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>7. Schanzenmarkierungen deutlich erkennbar (6.50m &amp; 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>8. Ramp surface deviation verified and recorded (below) (10.02) :</source>
        <translation>8. Abweichung der Schanzenoberfläche geprüft und eingetragen (unten) (10.02) :</translation>
    </message>
    <message>
        <source>9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :</source>
        <translation>9. Schanzenbreite oben und unten zwischen 3.7m und 4.3m (10.02) :</translation>
    </message>
    <message>
        <source>10. Ramp as minimum 50cm under water (10.02) :</source>
        <translation>10. Schanze mindestens 50cm unter Wasser (10.02) :</translation>
    </message>
    <message>
        <source>11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>11. Mindesttiefe der Seitenschürze unter Wasser bei Schanzenhöhe 1.80M ist 20cm (10.02) :</translation>
    </message>
    <message>
        <source>12. Side curtain layout; minimum angle 28° and max 60° (10.02) :</source>
        <translation>12. Anordnung der Seitenschürze; Winkel mindestens 28° und höchstens 60° (10.02) :</translation>
    </message>
    <message>
        <source>13. Ramp surface inspected (25.04) :</source>
        <translation>13. Schanzenoberfläche inspiziert (25.04) :</translation>
    </message>
    <message>
        <source>14. Ramp inspected to ensure secured (25.04) :</source>
        <translation>14. Schanze auf sichere Befestigung geprüft (25.04) :</translation>
    </message>
    <message>
        <source>15. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>15. Vom Wettbewerb gestellte Leinen/Hanteln messen/prüfen (5.09) :</translation>
    </message>
    <message>
        <source>16. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>16. Vorkehrung zur Kontrolle der vom Läufer mitgebrachten Leinen/Hanteln (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>17. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>17. Hersteller des Video-Sprungweitenmesssystems (25.07) :</translation>
    </message>
    <message>
        <source>18. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>18. Video-Sprungweitenmesssystem – Aufbau und Homologationsstufe prüfen (25.04) :</translation>
    </message>
    <message>
        <source>19. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>19. Geschwindigkeitsregelung eingemessen (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>20. Boat Path Monitoring System Used (25.08) :</source>
        <translation>20. Verwendetes Bootsspur-Überwachungssystem (25.08) :</translation>
    </message>
    <message>
        <source>21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>21. Falls ein RTK-GPS-Bootsspur-Messsystem (BPMS) verwendet wird (25.08) : verwendete Prüfmethode (25.02) : (i)  Selbstprüfung mit dem BPMS</translation>
    </message>
    <message>
        <source>22. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>22. Falls videobasiertes BPMS verwendet, System geprüft (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>23. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>23. Falls kein BPMS verwendet, EC-Videodaten an Verband oder Konföderation übermittelt :</translation>
    </message>
    <message>
        <source>Uploaded filename :</source>
        <translation>Hochgeladener Dateiname :</translation>
    </message>
    <message>
        <source>Maximum deviation from plane (10.02f) : (cm)</source>
        <translation>Maximale Abweichung von der Ebene (10.02f) : (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) : (m)</source>
        <translation>Punkt der max. Abweichung ab Schanzenoberkante (10.02f) : (m)</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02):         Survey date :</source>
        <translation>2. Vermessung der Slalomstrecke beigefügt (8.17, 25.02):         Vermessungsdatum :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B1 - B11 :</source>
        <translation>Mittlere Breite - Mittellinie bis B1 - B11 :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B2 - B12  :</source>
        <translation>Mittlere Breite - Mittellinie bis B2 - B12  :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement Verified w/Self Check :</source>
        <translation>14. RTK-GPS-Bootsspurmessung mit Selbstprüfung verifiziert :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G1/G2 :</source>
        <translation>Breite – Mittelachse bis G1/G2 :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G3/G4 :</source>
        <translation>Breite – Mittelachse bis G3/G4 :</translation>
    </message>
    <message>
        <source>Average Width (S1, S3, S5) to Centerline :</source>
        <translation>Mittlere Breite (S1, S3, S5) zur Mittellinie :</translation>
    </message>
    <message>
        <source>Average Width (S2, S4, S6) to Centerline :</source>
        <translation>Mittlere Breite (S2, S4, S6) zur Mittellinie :</translation>
    </message>
    <message>
        <source>7. Video Trick initial review speed :</source>
        <translation>7. Figurenvideo: Geschwindigkeit der ersten Sichtung :</translation>
    </message>
    <message>
        <source>8. Video Trick second review speed :</source>
        <translation>8. Figurenvideo: Geschwindigkeit der zweiten Sichtung :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04).        Survey date :</source>
        <translation>2. Vermessung der Sprungstrecke beigefügt (10.16, 25.04).        Vermessungsdatum :</translation>
    </message>
    <message>
        <source>6. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>6. Vom Wettbewerb gestellte Leinen/Hanteln messen/prüfen (5.09) :</translation>
    </message>
    <message>
        <source>7. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>7. Vorkehrung zur Kontrolle der vom Läufer mitgebrachten Leinen/Hanteln (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>8. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>8. Hersteller des Video-Sprungweitenmesssystems (25.07) :</translation>
    </message>
    <message>
        <source>9. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>9. Video-Sprungweitenmesssystem – Aufbau und Homologationsstufe prüfen (25.04) :</translation>
    </message>
    <message>
        <source>10. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>10. Geschwindigkeitsregelung eingemessen (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>11. Boat Path Monitoring System Used (25.08) :</source>
        <translation>11. Verwendetes Bootsspur-Überwachungssystem (25.08) :</translation>
    </message>
    <message>
        <source>12. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>12. RTK-GPS-Bootsspurmessung mit Selbstprüfung verifiziert :</translation>
    </message>
    <message>
        <source>13. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>13. Falls videobasiertes BPMS verwendet, System geprüft (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>14. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>14. Falls kein BPMS verwendet, EC-Videodaten an Verband oder Konföderation übermittelt :</translation>
    </message>
    <message>
        <source>Width – 15ST to 19ST   (4m +/-10cm) :</source>
        <translation>Breite – 15ST bis 19ST   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15MT to 19MT   (4m +/-10cm) :</source>
        <translation>Breite – 15MT bis 19MT   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15ET to 19ET   (4m +/-10cm) :</source>
        <translation>Breite – 15ET bis 19ET   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – Ramp Centerline to X Axis (15m+/-15cm) :</source>
        <translation>Breite – Schanzenmittellinie bis X-Achse (15m+/-15cm) :</translation>
    </message>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation>1.  Schanzenbreite oben und unten zwischen 3.70m und 4.30m (W 10.02a) :</translation>
    </message>
    <message>
        <source>Ramp width at top (m)</source>
        <translation>Schanzenbreite oben (m)</translation>
    </message>
    <message>
        <source>Ramp width at bottom (m)</source>
        <translation>Schanzenbreite unten (m)</translation>
    </message>
    <message>
        <source>2.  Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>2.  Schanzenmarkierungen deutlich erkennbar (6.50m &amp; 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), right side (m)</source>
        <translation>Oberkante bis 6.50m-Linie (W 10.02b,h), rechte Seite (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), right side (m)</source>
        <translation>Oberkante bis 7,00m-Linie (W 10.02b,h), rechte Seite (m)</translation>
    </message>
    <message>
        <source>3.  Length underwater minimum 50cm (W 10.02c)   (m)</source>
        <translation>3.  Länge unter Wasser mindestens 50cm (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>4.  Ramp surface deviation verified (10.02) :</source>
        <translation>4.  Abweichung der Schanzenoberfläche geprüft (10.02) :</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) :</source>
        <translation>Punkt der max. Abweichung ab Schanzenoberkante (10.02f) :</translation>
    </message>
    <message>
        <source>5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>5.  Mindesttiefe der Seitenschürze unter Wasser bei Schanzenhöhe 1.80M ist 20cm (10.02) :</translation>
    </message>
    <message>
        <source>6.  Apron Angle (Min 28 deg / Max 60 deg) :</source>
        <translation>6.  Schürzenwinkel (min. 28 Grad / max. 60 Grad) :</translation>
    </message>
    <message>
        <source>Measured at Ramp Height (m) :</source>
        <translation>Gemessen bei Schanzenhöhe (m) :</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m) :</source>
        <translation>Länge der Schürzenkante von der oberen Ecke bis zum Wasser (m) :</translation>
    </message>
    <message>
        <source>Ratio of Length/height (min 0.5, max 0.883) :</source>
        <translation>Verhältnis Länge/Höhe (min 0.5, max 0.883) :</translation>
    </message>
    <message>
        <source>7.  Ramp surface inspected (25.04) :</source>
        <translation>7.  Schanzenoberfläche inspiziert (25.04) :</translation>
    </message>
    <message>
        <source>8.  Ramp secure anchoring (25.04) :</source>
        <translation>8.  Sichere Verankerung der Schanze (25.04) :</translation>
    </message>
    <message>
        <source>9.  Ramp ratio verified and recorded  (10.02) :</source>
        <translation>9.  Schanzenverhältnis geprüft und eingetragen  (10.02) :</translation>
    </message>
    <message>
        <source>8. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>8. Sprungschalter prüfen und/oder kalibrieren. Toleranz 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>9. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>9. Hersteller des Video-Sprungweitenmesssystems (25.07) :</translation>
    </message>
    <message>
        <source>10. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>10. Video-Sprungweitenmesssystem – Aufbau und Homologationsstufe prüfen (25.04) :</translation>
    </message>
    <message>
        <source>11. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>11. Geschwindigkeitsregelung eingemessen (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>12. Boat Path Monitoring System Used (25.08) :</source>
        <translation>12. Verwendetes Bootsspur-Überwachungssystem (25.08) :</translation>
    </message>
    <message>
        <source>13. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>13. RTK-GPS-Bootsspurmessung mit Selbstprüfung verifiziert :</translation>
    </message>
    <message>
        <source>14. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>14. Falls videobasiertes BPMS verwendet, System geprüft (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>15. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>15. Falls kein BPMS verwendet, EC-Videodaten an Verband oder Konföderation übermittelt :</translation>
    </message>
    <message>
        <source>6.  Video Grid Check Buoys (between 23m and 35m from the 15MT–15ET line) (25.07.f)</source>
        <translation>6.  Video-Kontrollbojen für das Messgitter (zwischen 23m und 35m von der Linie 15MT–15ET) (25.07.f)</translation>
    </message>
    <message>
        <source>7. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>7. Vom Wettbewerb gestellte Leinen/Hanteln messen/prüfen (5.09) :</translation>
    </message>
    <message>
        <source>8. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>8. Vorkehrung zur Kontrolle der vom Läufer mitgebrachten Leinen/Hanteln (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>9. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>9. Sprungschalter prüfen und/oder kalibrieren. Toleranz 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>10. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>10. Hersteller des Video-Sprungweitenmesssystems (25.07) :</translation>
    </message>
    <message>
        <source>11. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>11. Video-Sprungweitenmesssystem – Aufbau und Homologationsstufe prüfen (25.04) :</translation>
    </message>
    <message>
        <source>12. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Geschwindigkeitsregelung eingemessen (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>14. RTK-GPS-Bootsspurmessung mit Selbstprüfung verifiziert :</translation>
    </message>
    <message>
        <source>15. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Falls videobasiertes BPMS verwendet, System geprüft (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>16. Falls kein BPMS verwendet, EC-Videodaten an Verband oder Konföderation übermittelt :</translation>
    </message>
    <message>
        <source>1. Cable Installation (CTR 8)</source>
        <translation>1. Seilbahnanlage (CTR 8)</translation>
    </message>
    <message>
        <source>2. Speed Control (CTR 9)</source>
        <translation>2. Geschwindigkeitsregelung (CTR 9)</translation>
    </message>
    <message>
        <source>3. Backup timing devices (CTR 9)</source>
        <translation>3. Ersatz-Zeitmessgeräte (CTR 9)</translation>
    </message>
    <message>
        <source>5. Homologation notice posted before official training</source>
        <translation>5. Homologationsaushang vor dem offiziellen Training ausgehängt</translation>
    </message>
    <message>
        <source>9. Jump distance indication (CTR 11.7)</source>
        <translation>9. Sprungweitenanzeige (CTR 11.7)</translation>
    </message>
    <message>
        <source>10.Video Jump Distance measurement (CTR 11.12)</source>
        <translation>10.Video-Sprungweitenmessung (CTR 11.12)</translation>
    </message>
    <message>
        <source>12.Position and height of slalom towers (CTR 12.9)</source>
        <translation>12.Position und Höhe der Slalomtürme (CTR 12.9)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (CTR 15.2) :</source>
        <translation>12a. Slalom-Offizielle (CTR 15.2) :</translation>
    </message>
    <message>
        <source>13.Slalom buoys (CTR 12.4)</source>
        <translation>13.Slalombojen (CTR 12.4)</translation>
    </message>
    <message>
        <source>15.Trick course checked (CTR diagram 11)</source>
        <translation>15.Figurenstrecke geprüft (CTR Diagramm 11)</translation>
    </message>
    <message>
        <source>16. Tricks Judges (CTR 15.2) :</source>
        <translation>16. Figurenrichter (CTR 15.2) :</translation>
    </message>
    <message>
        <source>18. Video Tricks Timing</source>
        <translation>18. Video-Zeitmessung Figuren</translation>
    </message>
    <message>
        <source>19. Digital video tricks recording</source>
        <translation>19. Digitale Video-Figurenaufzeichnung</translation>
    </message>
    <message>
        <source>20.Manufacturer of Video Tricks Timing system:</source>
        <translation>20.Hersteller des Video-Zeitmesssystems für Figuren:</translation>
    </message>
    <message>
        <source>Width (CTR 11.4a) at top (m)</source>
        <translation>Breite (CTR 11.4a) oben (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (CTR 11.4b,h), left side (m)</source>
        <translation>Oberkante bis 6.50m-Linie (CTR 11.4b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Top edge to 7.00m line (CTR 11.4b,h), left side (m)</source>
        <translation>Oberkante bis 7.00m-Linie (CTR 11.4b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (CTR 11.4b,h), left side (m)</source>
        <translation>Oberkante bis Wasserlinie (CTR 11.4b,h), linke Seite (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (CTR 11.4c)   (m)</source>
        <translation>Länge unter Wasser ab 7.00m-Linie (CTR 11.4c)   (m)</translation>
    </message>
    <message>
        <source>Apron under water (CTR 11.4g)</source>
        <translation>Schürze unter Wasser (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Apron full length (CTR 11.4g)</source>
        <translation>Schürze auf voller Länge (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Sighting line (CTR 11.4i)</source>
        <translation>Visierlinie (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Secure anchoring (CTR 11.4i)</source>
        <translation>Sichere Verankerung (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Apron Angle  (CTR 11.4k) Jump height (m)</source>
        <translation>Schürzenwinkel  (CTR 11.4k) Schanzenhöhe (m)</translation>
    </message>
</context>
<context>
    <name>OfficialPosition</name>
    <message>
        <source>Chief Judge</source>
        <translation>Chefrichter</translation>
    </message>
    <message>
        <source>Assistant Chief Judge</source>
        <translation>Stellvertretender Chefrichter</translation>
    </message>
    <message>
        <source>Homologator</source>
        <translation>Homologator</translation>
    </message>
    <message>
        <source>Assistant Homologator</source>
        <translation>Stellvertretender Homologator</translation>
    </message>
    <message>
        <source>Technical Officer</source>
        <translation>Technischer Delegierter</translation>
    </message>
    <message>
        <source>Operation officer</source>
        <translation>Betriebsleiter</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Auswerter</translation>
    </message>
    <message>
        <source>Assistant Calculator</source>
        <translation>Stellvertretender Auswerter</translation>
    </message>
    <message>
        <source>Judges</source>
        <translation>Richter</translation>
    </message>
    <message>
        <source>Chief Driver</source>
        <translation>Chef-Bootsfahrer</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Bootsfahrer</translation>
    </message>
    <message>
        <source>Video Trick Timers</source>
        <translation>Video-Zeitnehmer Figuren</translation>
    </message>
    <message>
        <source>Computer Operators</source>
        <translation>Computerbediener</translation>
    </message>
    <message>
        <source>Video Operators</source>
        <translation>Videobediener</translation>
    </message>
    <message>
        <source>Cable Operators</source>
        <translation>Seilbahnbediener</translation>
    </message>
    <message>
        <source>Safety director</source>
        <translation>Sicherheitsleiter</translation>
    </message>
</context>
<context>
    <name>OfficialQualification</name>
    <message>
        <source>Level 4 homologator (Regional)</source>
        <translation>Homologator Stufe 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 homologator (National)</source>
        <translation>Homologator Stufe 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 homologator</source>
        <translation>Homologator Stufe 2</translation>
    </message>
    <message>
        <source>Level 1 homologator</source>
        <translation>Homologator Stufe 1</translation>
    </message>
    <message>
        <source>Level 4 scorer (Regional)</source>
        <translation>Auswerter Stufe 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 scorer (National)</source>
        <translation>Auswerter Stufe 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 scorer</source>
        <translation>Auswerter Stufe 2</translation>
    </message>
    <message>
        <source>Level 1 scorer</source>
        <translation>Auswerter Stufe 1</translation>
    </message>
    <message>
        <source>Level 4 driver (Regional)</source>
        <translation>Bootsfahrer Stufe 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 driver (National)</source>
        <translation>Bootsfahrer Stufe 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 driver</source>
        <translation>Bootsfahrer Stufe 2</translation>
    </message>
    <message>
        <source>Level 1 driver</source>
        <translation>Bootsfahrer Stufe 1</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional, 2 events)</source>
        <translation>Richter Stufe 4 (regional, 2 Disziplinen)</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional)</source>
        <translation>Richter Stufe 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 judge (National, 2 events)</source>
        <translation>Richter Stufe 3 (national, 2 Disziplinen)</translation>
    </message>
    <message>
        <source>Level 3 judge (National)</source>
        <translation>Richter Stufe 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 judge (2 events)</source>
        <translation>Richter Stufe 2 (2 Disziplinen)</translation>
    </message>
    <message>
        <source>Level 2 judge</source>
        <translation>Richter Stufe 2</translation>
    </message>
    <message>
        <source>Level 1 judge (2 events)</source>
        <translation>Richter Stufe 1 (2 Disziplinen)</translation>
    </message>
    <message>
        <source>Level 1 judge</source>
        <translation>Richter Stufe 1</translation>
    </message>
    <message>
        <source>Level 3 operation officer</source>
        <translation>Betriebsleiter Stufe 3</translation>
    </message>
    <message>
        <source>Level 2 operation officer</source>
        <translation>Betriebsleiter Stufe 2</translation>
    </message>
    <message>
        <source>Level 1 operation officer</source>
        <translation>Betriebsleiter Stufe 1</translation>
    </message>
</context>
<context>
    <name>SurveyGrid</name>
    <message>
        <source>Station 1</source>
        <translation>Station 1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Station 3</source>
        <translation>Station 3</translation>
    </message>
    <message>
        <source>Ø Buoy</source>
        <translation>Ø Boje</translation>
    </message>
    <message>
        <source>Sight Hght</source>
        <translation>Zielhöhe</translation>
    </message>
    <message>
        <source>Sts</source>
        <translation>Stn</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Station 2</source>
        <translation>Station 2</translation>
    </message>
    <message>
        <source>  X</source>
        <translation>  X</translation>
    </message>
    <message>
        <source>  Y</source>
        <translation>  Y</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Tol Min</source>
        <translation>Tol. min</translation>
    </message>
    <message>
        <source>Tol Max</source>
        <translation>Tol. max</translation>
    </message>
    <message>
        <source>Dist ramp</source>
        <translation>Dist. Schanze</translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonalen</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Breiten</translation>
    </message>
    <message>
        <source> Average %1:s - %2:s</source>
        <translation> Mittel %1:s - %2:s</translation>
    </message>
    <message>
        <source> Average %0:s - %1:s</source>
        <translation> Mittel %0:s - %1:s</translation>
    </message>
    <message>
        <source>Gate camera angles</source>
        <translation>Torkamerawinkel</translation>
    </message>
    <message>
        <source>Gate cam. positions</source>
        <translation>Pos. Torkameras</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Vert.angle</source>
        <translation>Höhenwinkel</translation>
    </message>
    <message>
        <source>End course cameras</source>
        <translation>Endkameras</translation>
    </message>
    <message>
        <source> %1:s - Y-Axis</source>
        <translation> %1:s - Y-Achse</translation>
    </message>
    <message>
        <source> %1:s - X-Axis</source>
        <translation> %1:s - X-Achse</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanzen</translation>
    </message>
    <message>
        <source>Ramp angle</source>
        <translation>Schanzenwinkel</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Sprungstrecke</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Tricks course</source>
        <translation>Figurenstrecke</translation>
    </message>
    <message>
        <source>Carriers distance</source>
        <translation>Mitnehmerabstand</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Geschwindigkeiten</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Achse1-Achse2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Sprung C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Sprung C3-C4</translation>
    </message>
</context>
<context>
    <name>TFileText</name>
    <message>
        <source>%1 contains the character &quot;%2&quot;, which a homologation file cannot store (its texts use the Windows-1252 character set).<byte value="xd"/>
<byte value="xd"/>
Please replace it.</source>
        <translation>%1: Das Zeichen „%2“ kann in einer Homologationsdatei nicht gespeichert werden (ihre Texte verwenden den Zeichensatz Windows-1252).<byte value="xd"/>
<byte value="xd"/>
Bitte ersetzen Sie es.</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
</context>
<context>
    <name>THomologationPrint</name>
    <message>
        <source>Printing in progress</source>
        <translation>Druck läuft</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>No PDF file name was given.</source>
        <translation>Es wurde kein PDF-Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Der Drucker druckt gerade nicht</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>Drucken auf „%1“ fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No page is open to draw on</source>
        <translation>Es ist keine Seite zum Zeichnen geöffnet</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>Error sending mail (%1).</source>
        <translation>Fehler beim Senden der E-Mail (%1).</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <translation>„%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1

File saved.</source>
        <translation>%1

Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Surveys and homologates water-ski tournament sites.</source>
        <translation>Vermisst und homologiert Wasserski-Wettkampfanlagen.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Opens the newest recent file when no file is named.</source>
        <translation>Öffnet die zuletzt verwendete Datei, wenn keine Datei angegeben ist.</translation>
    </message>
    <message>
        <source>The homologation file to open (.hom).</source>
        <translation>Die zu öffnende Homologationsdatei (.hom).</translation>
    </message>
</context>
<context>
    <name>TReadingsImportCommand</name>
    <message>
        <source>Import readings</source>
        <translation>Messwerte importieren</translation>
    </message>
    <message>
        <source>Recorded jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;All files (*)</source>
        <translation>Aufgezeichnete Jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1

The readings cannot be imported: %2.</source>
        <translation>%1

Die Messwerte können nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <source>The downloaded update is not signed by a trusted publisher.</source>
        <translation>Das heruntergeladene Update ist nicht von einem vertrauenswürdigen Herausgeber signiert.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its publisher.</source>
        <translation>Das heruntergeladene Update ist nicht von seinem Herausgeber signiert.</translation>
    </message>
</context>
<context>
    <name>TUserTexts</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ranking List &amp; record</source>
        <translation>Rangliste &amp; Rekord</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Barfuß</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 Stationen</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stationen 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stationen 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stationen 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>X,Y-Koordinaten</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>GPS-Koordinaten</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <source>Min sec degrees</source>
        <translation>Grad Min Sek</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>&lt;---- Right to left</source>
        <translation>&lt;---- Rechts nach links</translation>
    </message>
    <message>
        <source>----&gt; Left to right</source>
        <translation>----&gt; Links nach rechts</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Cam1 - Cam2</source>
        <translation>Kam1 - Kam2</translation>
    </message>
    <message>
        <source>Cam1 - Cam3</source>
        <translation>Kam1 - Kam3</translation>
    </message>
    <message>
        <source>Cam2 - Cam3</source>
        <translation>Kam2 - Kam3</translation>
    </message>
    <message>
        <source>15st - 15mt</source>
        <translation>15st - 15mt</translation>
    </message>
    <message>
        <source>jcB - jcE</source>
        <translation>jcB - jcE</translation>
    </message>
    <message>
        <source>Ramp perpendicular</source>
        <translation>Senkrecht zur Schanze</translation>
    </message>
    <message>
        <source>8 buoys outer center line</source>
        <translation>8 Bojen äußere Mittellinie</translation>
    </message>
    <message>
        <source>6 buoys Left to Right --&gt;</source>
        <translation>6 Bojen links nach rechts --&gt;</translation>
    </message>
    <message>
        <source>6 buoys Right to Left &lt;--</source>
        <translation>6 Bojen rechts nach links &lt;--</translation>
    </message>
    <message>
        <source>Axis reading missing</source>
        <translation>Achsablesung fehlt</translation>
    </message>
    <message>
        <source>Axis reading ok</source>
        <translation>Achsablesung in Ordnung</translation>
    </message>
    <message>
        <source>%1 is below the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 liegt unter den Grenzen der Stufe %2: %3 bis %4 (Soll %5)</translation>
    </message>
    <message>
        <source>%1 is within the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 liegt innerhalb der Grenzen der Stufe %2: %3 bis %4 (Soll %5)</translation>
    </message>
    <message>
        <source>%1 is above the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 liegt über den Grenzen der Stufe %2: %3 bis %4 (Soll %5)</translation>
    </message>
    <message>
        <source>Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5</source>
        <translation>Rangliste: Die Linien %1 und %2 der Führungsbojen liegen %3 außerhalb der Symmetrie zu %4, zulässig %5</translation>
    </message>
    <message>
        <source>Ranking: %1 from the line %2 of the guide buoys, allowed %3</source>
        <translation>Rangliste: %1 von der Linie %2 der Führungsbojen, zulässig %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.</source>
        <translation>%1 enthält ein NUL-Byte bei Offset %2; die %3 Bytes ab dort wurden ignoriert.</translation>
    </message>
    <message>
        <source>%1 does not end with a line end: it may have been cut short.</source>
        <translation>%1 endet nicht mit einem Zeilenende: Möglicherweise wurde es abgeschnitten.</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Schanze</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>Guide buoys</source>
        <translation>Führungsbojen</translation>
    </message>
    <message>
        <source>Gate buoys</source>
        <translation>Torbojen</translation>
    </message>
    <message>
        <source>Skier buoys</source>
        <translation>Wendebojen</translation>
    </message>
    <message>
        <source>Jump box buoys</source>
        <translation>Sprungbox-Bojen</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it cannot be opened</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: Sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: read error</source>
        <translation>Datei „%1“ kann nicht geöffnet werden: Lesefehler</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: no file name given</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the folder &quot;%2&quot; does not exist</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Der Ordner „%2“ existiert nicht</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: &quot;%2&quot; is not a folder</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: „%2“ ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a folder</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is not a regular file</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the file is read-only</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: cannot create a temporary file in &quot;%2&quot;: %3</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: In „%2“ kann keine temporäre Datei angelegt werden: %3</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the disk takes no more data</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Der Datenträger nimmt keine Daten mehr auf</translation>
    </message>
    <message>
        <source>No free name for a copy of &quot;%1&quot; in its folder.</source>
        <translation>Kein freier Name für eine Kopie von „%1“ in ihrem Ordner.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>Die Datei enthält keinen Text.</translation>
    </message>
    <message>
        <source>Its first line is no header of at least four column names separated by &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Ihre erste Zeile ist keine Kopfzeile mit mindestens vier durch „;“ oder „,“ getrennten Spaltennamen.</translation>
    </message>
    <message>
        <source>Its header has no &quot;Name&quot; or &quot;Buoy&quot; column.</source>
        <translation>Ihre Kopfzeile hat keine Spalte „Name“ oder „Buoy“.</translation>
    </message>
    <message>
        <source>Its header names no readings: &quot;Station1&quot; to &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; and &quot;Y&quot;, or &quot;Latitude&quot; and &quot;Longitude&quot;.</source>
        <translation>Ihre Kopfzeile nennt keine Messwerte: „Station1“ bis „Station3“, „Distance“, „X“ und „Y“ oder „Latitude“ und „Longitude“.</translation>
    </message>
    <message>
        <source>None of its lines names a point of this course.</source>
        <translation>Keine ihrer Zeilen nennt einen Punkt dieser Strecke.</translation>
    </message>
    <message>
        <source>The date must have the format dd/mm/yyyy.</source>
        <translation>Das Datum muss das Format TT/MM/JJJJ haben.</translation>
    </message>
    <message>
        <source>This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and cannot be edited.</source>
        <translation>Dieses Dossier hat %1 Zeilen, weniger als die %2 eines vollständigen Formulars: Es wird wie gespeichert angezeigt und kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Homologationsstufe</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Berechnungsart</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Homologationsmodus</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a link to &quot;%2&quot;, which does not exist</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: Sie ist eine Verknüpfung auf „%2“, das nicht existiert</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2. The file as it was is kept in &quot;%3&quot;</source>
        <translation>Datei „%1“ kann nicht gespeichert werden: %2. Die Datei im vorherigen Zustand bleibt in „%3“ erhalten</translation>
    </message>
    <message>
        <source>Read as %1: the text after &apos;%2&apos; was ignored</source>
        <translation>Gelesen als %1: Der Text nach „%2“ wurde ignoriert</translation>
    </message>
    <message>
        <source>Read as %1: the text before &apos;%2&apos; was ignored</source>
        <translation>Gelesen als %1: Der Text vor „%2“ wurde ignoriert</translation>
    </message>
    <message>
        <source>Read as %1: the text around &apos;%2&apos; was ignored</source>
        <translation>Gelesen als %1: Der Text um „%2“ wurde ignoriert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for a survey value: read as no value</source>
        <translation>„%1“ ist zu groß für einen Vermessungswert: als kein Wert gelesen</translation>
    </message>
    <message>
        <source>Buoy diameter %1 cm: expected from %2 to %3 cm</source>
        <translation>Bojendurchmesser %1 cm: erwartet von %2 bis %3 cm</translation>
    </message>
    <message>
        <source>Sight height %1 cm: expected from %2 to %3 cm</source>
        <translation>Zielhöhe %1 cm: erwartet von %2 bis %3 cm</translation>
    </message>
    <message>
        <source>Height %1 m: expected from %2 to %3 m</source>
        <translation>Höhe %1 m: erwartet von %2 bis %3 m</translation>
    </message>
    <message>
        <source>Height of the camera or tower above the water, in metres</source>
        <translation>Höhe der Kamera bzw. des Turms über dem Wasser, in Metern</translation>
    </message>
    <message>
        <source>Every point lies more than 1 km from the instrument&apos;s position (%1; %2): the buoy radius is added away from it. Is the instrument&apos;s position missing?</source>
        <translation>Alle Punkte liegen mehr als 1 km vom Instrumentenstandpunkt (%1; %2) entfernt: Der Bojenradius wird von ihm weg addiert. Fehlt der Instrumentenstandpunkt?</translation>
    </message>
    <message>
        <source>%1 points imported: %2</source>
        <translation>%1 Punkte importiert: %2</translation>
    </message>
    <message>
        <source>Readings cleared, taken in another survey mode: %1</source>
        <translation>Messwerte gelöscht, die in einem anderen Vermessungsmodus aufgenommen wurden: %1</translation>
    </message>
    <message>
        <source>Not in the file, left unchanged: %1</source>
        <translation>Nicht in der Datei, unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>%1 is named on lines %2: line %3 was imported</source>
        <translation>%1 steht in den Zeilen %2: Zeile %3 wurde importiert</translation>
    </message>
    <message>
        <source>Line %1 skipped: no point of this course is named &apos;%2&apos;</source>
        <translation>Zeile %1 übersprungen: Kein Punkt dieser Strecke heißt „%2“</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2 fields where the header has %3</source>
        <translation>Zeile %1 übersprungen: %2 Felder, wo die Kopfzeile %3 hat</translation>
    </message>
    <message>
        <source>Checks not met</source>
        <translation>Nicht erfüllte Prüfungen</translation>
    </message>
    <message>
        <source>All checks met.</source>
        <translation>Alle Prüfungen erfüllt.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>outside its limits</source>
        <translation>außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>allowed %1 to %2</source>
        <translation>zulässig %1 bis %2</translation>
    </message>
    <message>
        <source>allowed %1 to %2 (nominal %3)</source>
        <translation>zulässig %1 bis %2 (Nennwert %3)</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>at most %1, right and left heights at most %2 apart</source>
        <translation>höchstens %1, rechte und linke Höhe weichen höchstens %2 voneinander ab</translation>
    </message>
    <message>
        <source>allowed %1 to %2, the two sides at most %3 apart</source>
        <translation>zulässig %1 bis %2, die beiden Seiten weichen höchstens %3 voneinander ab</translation>
    </message>
    <message>
        <source>within 0.5 m of half the length to the 7.00 m line</source>
        <translation>innerhalb von 0,5 m um die halbe Länge bis zur 7,00-m-Linie</translation>
    </message>
    <message>
        <source>Ramp %1, right side, height</source>
        <translation>Schanze %1, rechte Seite, Höhe</translation>
    </message>
    <message>
        <source>Ramp %1, right side, length</source>
        <translation>Schanze %1, rechte Seite, Länge</translation>
    </message>
    <message>
        <source>Ramp %1, right side, ratio</source>
        <translation>Schanze %1, rechte Seite, Verhältnis</translation>
    </message>
    <message>
        <source>Ramp %1, left side, height</source>
        <translation>Schanze %1, linke Seite, Höhe</translation>
    </message>
    <message>
        <source>Ramp %1, left side, length</source>
        <translation>Schanze %1, linke Seite, Länge</translation>
    </message>
    <message>
        <source>Ramp %1, left side, ratio</source>
        <translation>Schanze %1, linke Seite, Verhältnis</translation>
    </message>
</context>
<context>
    <name>zandavo::CorrectionsPrint</name>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>Moves that bring each point to its exact place (metres); along: towards the axis end, across: towards the boat path.</source>
        <translation>Verschiebungen, die jeden Punkt an seine Sollposition bringen (Meter); längs: zum Achsende hin, quer: zur Bootsspur hin.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Längs</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Quer</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>Bearing °</source>
        <translation>Richtung °</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Behebt Maße</translation>
    </message>
    <message>
        <source>Every point is at its exact place.</source>
        <translation>Jeder Punkt liegt an seiner Sollposition.</translation>
    </message>
    <message>
        <source>Setting-out sheet</source>
        <translation>Absteckblatt</translation>
    </message>
    <message>
        <source>Horizontal angles (%1) and horizontal distances (m) to the exact places.</source>
        <translation>Horizontalwinkel (%1) und Horizontaldistanzen (m) zu den Sollpositionen.</translation>
    </message>
    <message>
        <source>Station %1 at X %2, Y %3</source>
        <translation>Station %1 bei X %2, Y %3</translation>
    </message>
    <message>
        <source>: zero direction as in the survey</source>
        <translation>: Nullrichtung wie bei der Vermessung</translation>
    </message>
    <message>
        <source>: sight station %1 and set the reading to %2</source>
        <translation>: Station %1 anzielen und den Horizontalkreis auf %2 einstellen</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>St%1 Winkel</translation>
    </message>
    <message>
        <source>St%1 distance</source>
        <translation>St%1 Distanz</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Drift of every point in the course&apos;s axes (metres), then the verdicts that changed.</source>
        <translation>Verschiebung jedes Punktes in den Achsen der Strecke (Meter), danach die geänderten Ergebnisse.</translation>
    </message>
    <message>
        <source>X before</source>
        <translation>X vorher</translation>
    </message>
    <message>
        <source>Y before</source>
        <translation>Y vorher</translation>
    </message>
    <message>
        <source>dX</source>
        <translation>dX</translation>
    </message>
    <message>
        <source>dY</source>
        <translation>dY</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed (severity %1)</source>
        <translation>nicht erfüllt (Schweregrad %1)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Verdict before</source>
        <translation>Ergebnis vorher</translation>
    </message>
    <message>
        <source>Verdict after</source>
        <translation>Ergebnis nachher</translation>
    </message>
    <message>
        <source>No verdict changed.</source>
        <translation>Kein Ergebnis hat sich geändert.</translation>
    </message>
</context>
<context>
    <name>zandavo::OfficialsPrint</name>
    <message>
        <source>CHIEF JUDGE and OFFICIALS REPORT</source>
        <translation>BERICHT DES CHEFRICHTERS UND DER OFFIZIELLEN</translation>
    </message>
    <message>
        <source>Chief Judge and panel Officials to subscribe:</source>
        <translation>Unterschriften des Chefrichters und der Offiziellen des Kampfgerichts:</translation>
    </message>
    <message>
        <source>&quot;I certify compliance with all IWWF and E&amp;A Rules governing the competition.</source>
        <translation>„Ich bestätige die Einhaltung aller für den Wettbewerb geltenden IWWF- und E&amp;A-Regeln.</translation>
    </message>
    <message>
        <source>I am satisfied with the conduct of the event.&quot;</source>
        <translation>Ich bin mit der Durchführung der Veranstaltung zufrieden.“</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Official name</source>
        <translation>Name des Offiziellen</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>License/Id</source>
        <translation>Lizenz/ID</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>zandavo::RopeTablesPrint</name>
    <message>
        <source>Rope deviations</source>
        <translation>Leinenabweichungen</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation>Höhe A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Höhe B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Höhe C :</translation>
    </message>
</context>
<context>
    <name>zandavo::SurveyPrint</name>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Datum und Uhrzeit der Vermessung</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanzen</translation>
    </message>
    <message>
        <source>%1 of %2 measures within tolerance</source>
        <translation>%1 von %2 Maßen innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>; %1 outside:</source>
        <translation>; %1 außerhalb:</translation>
    </message>
    <message>
        <source>Key: XX beside a measure: outside its limits; grey row: outside, of severity 1 (orange on screen); black row: outside, of severity 2 (yellow on screen). XX beside a circle: error circle above 0.10 m. A bar under a reading: 0.5 mm for every change after the first. Lengths in metres; angles in degrees (°) unless the column says otherwise.</source>
        <translation>Legende: XX neben einem Maß: außerhalb seiner Grenzen; graue Zeile: außerhalb, Schweregrad 1 (am Bildschirm orange); schwarze Zeile: außerhalb, Schweregrad 2 (am Bildschirm gelb). XX neben einem Kreis: Fehlerkreis über 0,10 m. Ein Balken unter einem Messwert: 0,5 mm für jede Änderung nach der ersten. Längen in Metern; Winkel in Grad (°), sofern die Spalte nichts anderes angibt.</translation>
    </message>
    <message>
        <source>Jump direction: %1</source>
        <translation>Sprungrichtung: %1</translation>
    </message>
    <message>
        <source>Cable direction: %1</source>
        <translation>Umlaufrichtung: %1</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance: %1</source>
        <translation>Bojenradius zur Polardistanz addieren: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Options: %1</source>
        <translation>Optionen: %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Kommentare: %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TAboutBox</name>
    <message>
        <source>A propos...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © Vantrel. All rights reserved.</source>
        <translation>Copyright © Vantrel. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TAssistantCommands</name>
    <message>
        <source>S&amp;tart assistant...</source>
        <translation>S&amp;tart-Assistent...</translation>
    </message>
    <message>
        <source>Show the start assistant</source>
        <translation>Den Start-Assistenten anzeigen</translation>
    </message>
    <message>
        <source>&amp;New file assistant...</source>
        <translation>Assistent für &amp;neue Datei...</translation>
    </message>
    <message>
        <source>Create a new homologation file with the assistant</source>
        <translation>Eine neue Homologationsdatei mit dem Assistenten anlegen</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check online if an update is available</source>
        <translation>Online prüfen, ob ein Update verfügbar ist</translation>
    </message>
    <message>
        <source>&amp;Mail to ...</source>
        <translation>&amp;Mailen an ...</translation>
    </message>
    <message>
        <source>Mail this file to someone</source>
        <translation>Diese Datei an jemanden mailen</translation>
    </message>
    <message>
        <source>Mail to &amp;IWWF ...</source>
        <translation>An &amp;IWWF mailen ...</translation>
    </message>
    <message>
        <source>Mail this file to IWWF</source>
        <translation>Diese Datei an die IWWF mailen</translation>
    </message>
    <message>
        <source>Mail to &amp;E&amp;&amp;A ...</source>
        <translation>An &amp;E&amp;&amp;A mailen ...</translation>
    </message>
    <message>
        <source>Mail this file to E&amp;A conf. ...</source>
        <translation>Diese Datei an die E&amp;A-Konföderation mailen ...</translation>
    </message>
    <message>
        <source>Mail to IWWF &amp;and E&amp;&amp;A ...</source>
        <translation>An IWWF &amp;und E&amp;&amp;A mailen ...</translation>
    </message>
    <message>
        <source>Mail this file to both IWWF and E&amp;A</source>
        <translation>Diese Datei an IWWF und E&amp;A mailen</translation>
    </message>
    <message>
        <source>&amp;Mail this file to</source>
        <translation>Datei &amp;mailen an</translation>
    </message>
    <message>
        <source>This file has never been saved. Save it before mailing it.</source>
        <translation>Diese Datei wurde noch nie gespeichert. Speichern Sie sie vor dem Mailen.</translation>
    </message>
    <message>
        <source>Homologation Dossier %1</source>
        <translation>Homologationsdossier %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TCorrectionsModel</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Along (m)</source>
        <translation>Längs (m)</translation>
    </message>
    <message>
        <source>Across (m)</source>
        <translation>Quer (m)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanz (m)</translation>
    </message>
    <message>
        <source>Bearing (°)</source>
        <translation>Richtung (°)</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Behebt Maße</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Maßnahme</translation>
    </message>
</context>
<context>
    <name>zandavo::TDocumentController</name>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
File not found.</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program (process %2).<byte value="xd"/>
<byte value="xd"/>
Changes saved from two windows overwrite each other.</source>
        <translation>%1 ist in einem anderen Fenster dieses Programms geöffnet (Prozess %2).<byte value="xd"/>
<byte value="xd"/>
Änderungen, die aus zwei Fenstern gespeichert werden, überschreiben sich gegenseitig.</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>Zu diesem Fenster &amp;wechseln</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>That window does not answer.</source>
        <translation>Dieses Fenster antwortet nicht.</translation>
    </message>
    <message>
        <source> (recovered).hom</source>
        <translation> (wiederhergestellt).hom</translation>
    </message>
    <message>
        <source>The recovered copy was not written completely: part of your changes may be missing.<byte value="xd"/>
<byte value="xd"/>
Saving over %1 will ask whether to keep a copy of it.</source>
        <translation>Die wiederhergestellte Kopie wurde nicht vollständig geschrieben: Ein Teil Ihrer Änderungen fehlt möglicherweise.<byte value="xd"/>
<byte value="xd"/>
Beim Speichern über %1 wird gefragt, ob eine Kopie davon behalten werden soll.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was not read completely: saving over it will ask whether to keep a copy of the original.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Datei wurde nicht vollständig gelesen: Beim Speichern darüber wird gefragt, ob eine Kopie des Originals behalten werden soll.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has been modified.<byte value="xd"/>
<byte value="xd"/>
Do you want to save the modifications ?</source>
        <translation>Die Datei „%1“ wurde geändert.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>%1 was not read completely. Saving will replace it with what was read. Keep a copy of the original?</source>
        <translation>%1 wurde nicht vollständig gelesen. Beim Speichern wird die Datei durch das Gelesene ersetzt. Eine Kopie des Originals behalten?</translation>
    </message>
    <message>
        <source>The original was kept as %1.</source>
        <translation>Das Original wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program too.</source>
        <translation>%1 ist auch in einem anderen Fenster dieses Programms geöffnet.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Homologationsdateien (*.hom)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Reload it?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>Diese Version &amp;behalten</translation>
    </message>
</context>
<context>
    <name>zandavo::TEditHistory</name>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormAudioSlalomRopes</name>
    <message>
        <source>Audi Slalom Ropes</source>
        <translation>Audio-Slalomleinen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Audio slalom rope deviations</source>
        <translation>Leinenabweichungen Audio-Slalom</translation>
    </message>
    <message>
        <source>maximum 1,04 m</source>
        <translation>maximal 1,04 m</translation>
    </message>
    <message>
        <source>exact 1,01 m</source>
        <translation>Soll 1,01 m</translation>
    </message>
    <message>
        <source>minimum 0,98 m</source>
        <translation>minimal 0,98 m</translation>
    </message>
    <message>
        <source>rope length 1,825 m</source>
        <translation>Leinenlänge 1,825 m</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormBuoyDiam</name>
    <message>
        <source>Buoy diameter</source>
        <translation>Bojendurchmesser</translation>
    </message>
    <message>
        <source> Shape </source>
        <translation> Form </translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation>Kugelboje</translation>
    </message>
    <message>
        <source>Cylindrical buoy</source>
        <translation>Zylinderboje</translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation>Durchmesser :</translation>
    </message>
    <message>
        <source>Sighting height :</source>
        <translation>Zielhöhe :</translation>
    </message>
    <message>
        <source>(above water)</source>
        <translation>(über Wasser)</translation>
    </message>
    <message>
        <source>Radius at sighting height :</source>
        <translation>Radius in Zielhöhe :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>Check for update...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check online if an update is available.
You have to allow Zandavo to access internet.</source>
        <translation>Online prüfen, ob ein Update verfügbar ist.
Zandavo muss dafür auf das Internet zugreifen dürfen.</translation>
    </message>
    <message>
        <source>check for update on programm start</source>
        <translation>beim Programmstart nach Updates suchen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>What&apos;s new...</source>
        <translation>Neuigkeiten...</translation>
    </message>
    <message>
        <source>Zandavo download page...</source>
        <translation>Zandavo-Downloadseite...</translation>
    </message>
    <message>
        <source>Your version :</source>
        <translation>Ihre Version :</translation>
    </message>
    <message>
        <source>Latest version :</source>
        <translation>Neueste Version :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Download update...</source>
        <translation>Update herunterladen...</translation>
    </message>
    <message>
        <source>Install update...</source>
        <translation>Update installieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>Sie haben bereits die neueste Version.</translation>
    </message>
    <message>
        <source>The update server gives an installer name that cannot be used: %1</source>
        <translation>Der Update-Server nennt einen unbrauchbaren Namen für das Installationsprogramm: %1</translation>
    </message>
    <message>
        <source>downloading update %1 ...</source>
        <translation>Update %1 wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Anforderung abgebrochen</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Do you want to exit Zandavo and install update %1 ?</source>
        <translation>Möchten Sie Zandavo beenden und Update %1 installieren?</translation>
    </message>
    <message>
        <source>Error: version information not available.</source>
        <translation>Fehler: Versionsinformation nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCorrections</name>
    <message>
        <source>Fixing the course</source>
        <translation>Korrektur der Strecke</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>Setting-out</source>
        <translation>Absteckung</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Save pages as PDF...</source>
        <translation>Seiten als PDF speichern...</translation>
    </message>
    <message>
        <source>Save pages as PDF</source>
        <translation>Seiten als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Moves in metres that bring each point to its exact place: along the axis towards its end, across towards the boat path. Coloured rows are needed for a failing measure.</source>
        <translation>Verschiebungen in Metern, die jeden Punkt an seine Sollposition bringen: längs der Achse zu ihrem Ende hin, quer zur Bootsspur hin. Farbige Zeilen sind für ein nicht eingehaltenes Maß nötig.</translation>
    </message>
    <message>
        <source>Earlier survey:</source>
        <translation>Frühere Vermessung:</translation>
    </message>
    <message>
        <source>Setting-out angles need a survey from stations or a polar survey.</source>
        <translation>Absteckwinkel erfordern eine Vermessung von Stationen aus oder eine polare Vermessung.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>St%1: sight St%2 and set %3</source>
        <translation>St%1: St%2 anzielen und %3 einstellen</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>St%1 Winkel</translation>
    </message>
    <message>
        <source>St%1 distance (m)</source>
        <translation>St%1 Distanz (m)</translation>
    </message>
    <message>
        <source>Angles in %1 to the exact places. %2</source>
        <translation>Winkel in %1 zu den Sollpositionen. %2</translation>
    </message>
    <message>
        <source>Point / measure</source>
        <translation>Punkt / Maß</translation>
    </message>
    <message>
        <source>dX (m)</source>
        <translation>dX (m)</translation>
    </message>
    <message>
        <source>dY (m)</source>
        <translation>dY (m)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanz (m)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nicht erfüllt</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDossier2026</name>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Wettbewerb</translation>
    </message>
    <message>
        <source>&amp;Boat checklist</source>
        <translation>&amp;Boot-Checkliste</translation>
    </message>
    <message>
        <source>&amp;Slalom checklist</source>
        <translation>&amp;Slalom-Checkliste</translation>
    </message>
    <message>
        <source>&amp;Tricks checkList</source>
        <translation>&amp;Figuren-Checkliste</translation>
    </message>
    <message>
        <source>&amp;Jump checklist</source>
        <translation>S&amp;prung-Checkliste</translation>
    </message>
    <message>
        <source>Jump setup</source>
        <translation>Sprung-Aufbau</translation>
    </message>
    <message>
        <source>Checklist &amp;1</source>
        <translation>Checkliste &amp;1</translation>
    </message>
    <message>
        <source>Checklist &amp;2</source>
        <translation>Checkliste &amp;2</translation>
    </message>
    <message>
        <source>Checklist &amp;3</source>
        <translation>Checkliste &amp;3</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Chec&amp;kliste</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>S&amp;prung</translation>
    </message>
    <message>
        <source>&amp;Measurement</source>
        <translation>&amp;Messung</translation>
    </message>
    <message>
        <source>&amp;Ramp setting</source>
        <translation>Schan&amp;zeneinstellung</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>B&amp;emerkungen</translation>
    </message>
    <message>
        <source>&amp;Notice</source>
        <translation>&amp;Aushang</translation>
    </message>
    <message>
        <source>&amp;Dossier</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;&lt; Previous</source>
        <translation>&amp;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &amp;&gt;</source>
        <translation>Weiter &amp;&gt;</translation>
    </message>
    <message>
        <source>If checked and any variation to the rules put an X and explain in &quot;Remarks&quot; section.
If checked and all according to rules put OK. Not applicable is NA.</source>
        <translation>Wenn geprüft und eine Abweichung von den Regeln vorliegt, ein X eintragen und im Abschnitt „Bemerkungen“ erläutern.
Wenn geprüft und alles regelkonform, OK eintragen. Nicht zutreffend ist NA.</translation>
    </message>
    <message>
        <source>Jump ramp measurement</source>
        <translation>Messung der Sprungschanze</translation>
    </message>
    <message>
        <source>Video Jump measurement setup</source>
        <translation>Aufbau der Video-Sprungweitenmessung</translation>
    </message>
    <message>
        <source>Ramp setting</source>
        <translation>Schanzeneinstellung</translation>
    </message>
    <message>
        <source>Homologator&apos;s and Chief Judge recommendation to Tournament Council</source>
        <translation>Empfehlung des Homologators und des Chefrichters an den Wettkampfrat</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Durchgang %1</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Rekord,  L-Rangliste,  M-Eingeschränkte Rangliste,  N-Normal (nicht ranglistenfähig),  F-National,  G-Regional,  X-Nicht homologiert</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Rekord,  L-Rangliste,  N-Normal (nicht ranglistenfähig),  F-National,  G-Regional,  X-Nicht homologiert</translation>
    </message>
    <message>
        <source>Ramp Setting Right side</source>
        <translation>Schanzeneinstellung rechte Seite</translation>
    </message>
    <message>
        <source>Ramp Setting Left side</source>
        <translation>Schanzeneinstellung linke Seite</translation>
    </message>
    <message>
        <source>HOMOLOGATOR&apos;S REMARKS</source>
        <translation>BEMERKUNGEN DES HOMOLOGATORS</translation>
    </message>
    <message>
        <source>Remarks :</source>
        <translation>Bemerkungen :</translation>
    </message>
    <message>
        <source>Print notice</source>
        <translation>Aushang drucken</translation>
    </message>
    <message>
        <source>Export notice to PDF...</source>
        <translation>Aushang als PDF exportieren...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Export notice to PDF</source>
        <translation>Aushang als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>File Reading error: Invalid format
%1</source>
        <translation>Fehler beim Lesen der Datei: ungültiges Format
%1</translation>
    </message>
    <message>
        <source>%1 - Homologation notice</source>
        <translation>%1 - Homologationsaushang</translation>
    </message>
    <message>
        <source>The remarks</source>
        <translation>Die Bemerkungen</translation>
    </message>
    <message>
        <source>The dossier</source>
        <translation>Das Dossier</translation>
    </message>
    <message>
        <source>Homologator&apos;s name and E-mail</source>
        <translation>Name und E-Mail des Homologators</translation>
    </message>
    <message>
        <source>Chief Judge&apos;s name and E-mail</source>
        <translation>Name und E-Mail des Chefrichters</translation>
    </message>
    <message>
        <source>Scorer&apos;s name and E-mail</source>
        <translation>Name und E-Mail des Auswerters</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDraw</name>
    <message>
        <source>%1 - Schema</source>
        <translation>%1 - Skizze</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormH</name>
    <message>
        <source>Next flagged measure</source>
        <translation>Nächstes markiertes Maß</translation>
    </message>
    <message>
        <source>Previous flagged measure</source>
        <translation>Vorheriges markiertes Maß</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Homologationsstufe</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Berechnungsart</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Homologationsmodus</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>Jump direction :</source>
        <translation>Sprungrichtung :</translation>
    </message>
    <message>
        <source>Cable direction :</source>
        <translation>Umlaufrichtung :</translation>
    </message>
    <message>
        <source>Ropes/speeds...</source>
        <translation>Leinen/Geschwindigkeiten...</translation>
    </message>
    <message>
        <source>Ropes...</source>
        <translation>Leinen...</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanzen</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>Add buoy radius</source>
        <translation>Bojenradius addieren</translation>
    </message>
    <message>
        <source>check for prismless theodolite</source>
        <translation>bei Theodolit ohne Prisma ankreuzen</translation>
    </message>
    <message>
        <source>to polar distance</source>
        <translation>zur Polardistanz</translation>
    </message>
    <message>
        <source>Guide buoy diameter...</source>
        <translation>Durchmesser Führungsbojen...</translation>
    </message>
    <message>
        <source>Slalom buoy diameter...</source>
        <translation>Durchmesser Slalombojen...</translation>
    </message>
    <message>
        <source>Jump box buoy diameter...</source>
        <translation>Durchmesser Sprungbox-Bojen...</translation>
    </message>
    <message>
        <source>Gate buoy diameter...</source>
        <translation>Durchmesser Torbojen...</translation>
    </message>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Datum und Uhrzeit der Vermessung</translation>
    </message>
    <message>
        <source>Survey comments</source>
        <translation>Vermessungskommentare</translation>
    </message>
    <message>
        <source>in centimetres; a value below 1 is taken as metres (0.22 is 22 cm)</source>
        <translation>in Zentimetern; ein Wert unter 1 gilt als Meter (0,22 sind 22 cm)</translation>
    </message>
    <message>
        <source>Buoy diameter, %1</source>
        <translation>Bojendurchmesser, %1</translation>
    </message>
    <message>
        <source>%1

Points cannot be imported into meter tables.</source>
        <translation>%1

In Messtabellen können keine Punkte importiert werden.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1

The points of this file cannot be imported. %2</source>
        <translation>%1

Die Punkte dieser Datei können nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>A comment line is too long to edit here: it is shown cut and kept unchanged.</source>
        <translation>Eine Kommentarzeile ist zu lang, um sie hier zu bearbeiten: Sie wird gekürzt angezeigt und unverändert beibehalten.</translation>
    </message>
    <message>
        <source>The survey comments</source>
        <translation>Die Vermessungskommentare</translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation>Homologation</translation>
    </message>
    <message>
        <source>Fixing the course...</source>
        <translation>Korrektur der Strecke...</translation>
    </message>
    <message>
        <source>Instrument position (m)</source>
        <translation>Instrumentenstandpunkt (m)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Where the instrument stood, in the frame of the coordinates: the buoy radius is added away from it</source>
        <translation>Standpunkt des Instruments im Koordinatensystem: Der Bojenradius wird von ihm weg addiert</translation>
    </message>
    <message>
        <source>Sight height: where the beam meets the buoy above the water, %1; on the rows of cameras and towers, their height above the water in metres</source>
        <translation>Zielhöhe: wo der Strahl die Boje über dem Wasser trifft, %1; in den Zeilen der Kameras und Türme deren Höhe über dem Wasser in Metern</translation>
    </message>
    <message>
        <source>%1

These points are named on more than one line: %2.

Yes imports the first line of each, No the last one.</source>
        <translation>%1

Diese Punkte stehen in mehr als einer Zeile: %2.

Ja importiert jeweils die erste Zeile, Nein die letzte.</translation>
    </message>
    <message>
        <source>The points table</source>
        <translation>Die Punkttabelle</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 holds a reading already. Replace it with the reading received?</source>
        <translation>%1 enthält bereits einen Messwert. Durch den empfangenen Messwert ersetzen?</translation>
    </message>
    <message>
        <source>1 cell was not read whole: it is marked.</source>
        <translation>1 Zelle wurde nicht vollständig gelesen: Sie ist markiert.</translation>
    </message>
    <message>
        <source>%1 cells were not read whole: they are marked.</source>
        <translation>%1 Zellen wurden nicht vollständig gelesen: Sie sind markiert.</translation>
    </message>
    <message>
        <source>The pasted text is wider than the columns shown: some of its values would go into hidden columns (%1). Paste anyway?</source>
        <translation>Der eingefügte Text ist breiter als die angezeigten Spalten: Einige seiner Werte kämen in ausgeblendete Spalten (%1). Trotzdem einfügen?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormJury</name>
    <message>
        <source>Search officials in world wide database</source>
        <translation>Offizielle in der weltweiten Datenbank suchen</translation>
    </message>
    <message>
        <source>Official list - Waterski</source>
        <translation>Offiziellenliste - Wasserski</translation>
    </message>
    <message>
        <source>Official list - Disabled</source>
        <translation>Offiziellenliste - Behinderte</translation>
    </message>
    <message>
        <source>Official list - Cableski</source>
        <translation>Offiziellenliste - Seilbahn</translation>
    </message>
    <message>
        <source>Official list - Barefoot</source>
        <translation>Offiziellenliste - Barfuß</translation>
    </message>
    <message>
        <source>The officials list</source>
        <translation>Die Offiziellenliste</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormNote</name>
    <message>
        <source>The note</source>
        <translation>Die Notiz</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormSerialReading</name>
    <message>
        <source>Press start to read angles from theodolite.
Leave this window open, and click on the line (or cell) 
where you want the reading to be.

Press &apos;send&apos; on your theodolite to send reading on the selected line.</source>
        <translation>Drücken Sie auf Start, um Winkel vom Theodolit zu lesen.
Lassen Sie dieses Fenster offen und klicken Sie auf die Zeile (oder Zelle), 
in die der Messwert kommen soll.

Drücken Sie „send“ am Theodolit, um den Messwert in die gewählte Zeile zu senden.</translation>
    </message>
    <message>
        <source>Serial port reading</source>
        <translation>Lesen über serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Edit .theo file</source>
        <translation>.theo-Datei bearbeiten</translation>
    </message>
    <message>
        <source>Refresh COM port list</source>
        <translation>COM-Port-Liste aktualisieren</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Im Explorer öffnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Save received data...</source>
        <translation>Empfangene Daten speichern...</translation>
    </message>
    <message>
        <source>Theodolite :</source>
        <translation>Theodolit :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Received data :</source>
        <translation>Empfangene Daten :</translation>
    </message>
    <message>
        <source>No theodolite selected.</source>
        <translation>Kein Theodolit ausgewählt.</translation>
    </message>
    <message>
        <source>Theodolite configuration file not found.</source>
        <translation>Theodolit-Konfigurationsdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>The theodolite configuration gives neither an end text (End) nor a record length (Length) in its [Data] section, so no reading can be cut from the data received.</source>
        <translation>Die Theodolit-Konfiguration gibt in ihrem Abschnitt [Data] weder einen Endtext (End) noch eine Datensatzlänge (Length) an, daher kann aus den empfangenen Daten kein Messwert herausgelöst werden.</translation>
    </message>
    <message>
        <source>Receiving data from &apos;%1&apos; at %2 bps :</source>
        <translation>Empfange Daten von „%1“ mit %2 bps :</translation>
    </message>
    <message>
        <source>No response from theodolite</source>
        <translation>Keine Antwort vom Theodolit</translation>
    </message>
    <message>
        <source>The theodolite configuration file &apos;%1&apos; cannot be copied to &apos;%2&apos;.</source>
        <translation>Die Theodolit-Konfigurationsdatei „%1“ kann nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;.</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save received data</source>
        <translation>Empfangene Daten speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to close the communication with the theodolite ?</source>
        <translation>Möchten Sie die Verbindung zum Theodolit schließen?</translation>
    </message>
    <message>
        <source>Next row after each reading</source>
        <translation>Nach jedem Messwert nächste Zeile</translation>
    </message>
    <message>
        <source>After a reading, the next one goes to the row below</source>
        <translation>Nach einem Messwert kommt der nächste in die Zeile darunter</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) ignored</source>
        <translation>
            <numerusform>%n Datensatz ignoriert</numerusform>
            <numerusform>%n Datensätze ignoriert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not placed</source>
        <translation>%1: nicht zugeordnet</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>The received data</source>
        <translation>Die empfangenen Daten</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormStart</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;What&apos;s new...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Neuigkeiten...&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Files recently used</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>or create a new homologation file</source>
        <translation>oder eine neue Homologationsdatei anlegen</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Ihre Version ist aktuell.</translation>
    </message>
    <message>
        <source>New version %1 is available.</source>
        <translation>Neue Version %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormTsk</name>
    <message>
        <source>Distances :</source>
        <translation>Distanzen :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation>Höhe A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Höhe B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Höhe C :</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Achse1-Achse2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Sprung C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Sprung C3-C4</translation>
    </message>
    <message>
        <source>The ropes and speeds</source>
        <translation>Die Leinen und Geschwindigkeiten</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>New homologation file assistant</source>
        <translation>Assistent für neue Homologationsdatei</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance</source>
        <translation>Bojenradius zur Polardistanz addieren</translation>
    </message>
    <message>
        <source>check it for prismless theodolite</source>
        <translation>bei Theodolit ohne Prisma ankreuzen</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Homologationsmodus</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Winkeleinheit</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Homologationsstufe</translation>
    </message>
    <message>
        <source>Disciplines</source>
        <translation>Disziplinen</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Datei anlegen</translation>
    </message>
    <message>
        <source>4 buoys slalom course</source>
        <translation>Slalomstrecke mit 4 Bojen</translation>
    </message>
    <message>
        <source>8 buoys slalom course</source>
        <translation>Slalomstrecke mit 8 Bojen</translation>
    </message>
    <message>
        <source>Waterski classic</source>
        <translation>Wasserski Classic</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Behinderte</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Seilbahn</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Barfuß</translation>
    </message>
    <message>
        <source>Homologation dossier &amp;&amp; official list</source>
        <translation>Homologationsdossier &amp;&amp; Offiziellenliste</translation>
    </message>
    <message>
        <source>Slalom course</source>
        <translation>Slalomstrecke</translation>
    </message>
    <message>
        <source>Trick course</source>
        <translation>Figurenstrecke</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Sprungstrecke</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 Stationen</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stationen 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stationen 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stationen 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>X,Y-Koordinaten</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>GPS-Koordinaten</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Decimal Degres</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation>Grad Min Sek</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ranking List</source>
        <translation>Rangliste</translation>
    </message>
</context>
<context>
    <name>zandavo::THelpWindow</name>
    <message>
        <source>Zandavo - User guide</source>
        <translation>Zandavo - Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>zandavo::THttpClient</name>
    <message>
        <source>The update address %1 is refused: only https:// addresses are used.</source>
        <translation>Die Update-Adresse %1 wird abgelehnt: Es werden nur https://-Adressen verwendet.</translation>
    </message>
</context>
<context>
    <name>zandavo::TImportReadingsDialog</name>
    <message>
        <source>Import readings</source>
        <translation>Messwerte importieren</translation>
    </message>
    <message>
        <source>%1: %2, set-ups: %3, sightings: %4</source>
        <translation>%1: %2, Aufstellungen: %3, Anzielungen: %4</translation>
    </message>
    <message>
        <source>Set-ups of the file and the station each one was:</source>
        <translation>Aufstellungen der Datei und die jeweilige Station:</translation>
    </message>
    <message>
        <source>Point ids that name no point of the course:</source>
        <translation>Punkt-IDs, die keinen Punkt der Strecke bezeichnen:</translation>
    </message>
    <message>
        <source>First sighting</source>
        <translation>Erste Anzielung</translation>
    </message>
    <message>
        <source>Last sighting</source>
        <translation>Letzte Anzielung</translation>
    </message>
    <message>
        <source>Mean (angles averaged on the circle)</source>
        <translation>Mittelwert (Winkel auf dem Kreis gemittelt)</translation>
    </message>
    <message>
        <source>Point sighted more than once:</source>
        <translation>Mehrfach angezielter Punkt:</translation>
    </message>
    <message>
        <source>Readings to write</source>
        <translation>Zu schreibende Messwerte</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Lines not used</source>
        <translation>Nicht verwendete Zeilen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Aufstellung</translation>
    </message>
    <message>
        <source>Sightings</source>
        <translation>Anzielungen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>Id in the file</source>
        <translation>ID in der Datei</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Distance %1</source>
        <translation>Distanz %1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>From station %1</source>
        <translation>Von Station %1</translation>
    </message>
    <message>
        <source>Readings to write: %1, from %2 sightings. Lines of the file not used: %3.</source>
        <translation>Zu schreibende Messwerte: %1, aus %2 Anzielungen. Nicht verwendete Zeilen der Datei: %3.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLanguageMenu</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language will change when Zandavo is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Zandavo.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLargeNoteView</name>
    <message>
        <source>%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its first %4. It is saved and printed whole.</source>
        <translation>%1 umfasst %2, mehr als ein Editor aufnimmt (%3): Es wird schreibgeschützt wie gespeichert angezeigt, davon die ersten %4. Es wird vollständig gespeichert und gedruckt.</translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>Waterski &amp;homologation dossier</source>
        <translation>&amp;Homologationsdossier Wasserski</translation>
    </message>
    <message>
        <source>Add a new waterski classic dossier to the file</source>
        <translation>Ein neues Wasserski-Classic-Dossier zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Disabled homologation dossier</source>
        <translation>Homologationsdossier Behinderte</translation>
    </message>
    <message>
        <source>Add a new disabled dossier to the file</source>
        <translation>Ein neues Behinderten-Dossier zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Cableski homologation dossier</source>
        <translation>Homologationsdossier Seilbahn</translation>
    </message>
    <message>
        <source>Add a new cableski dossier to the file</source>
        <translation>Ein neues Seilbahn-Dossier zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Official List</source>
        <translation>&amp;Offiziellenliste</translation>
    </message>
    <message>
        <source>Add a waterski classic official list to the file</source>
        <translation>Eine Wasserski-Classic-Offiziellenliste zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add a disabled official list to the file</source>
        <translation>Eine Behinderten-Offiziellenliste zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add a cableski official list to the file</source>
        <translation>Eine Seilbahn-Offiziellenliste zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add a barefoot official list to the file</source>
        <translation>Eine Barfuß-Offiziellenliste zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Waterski &amp;slalom course</source>
        <translation>Wasserski-&amp;Slalomstrecke</translation>
    </message>
    <message>
        <source>Add a new waterski classic slalom course to the file</source>
        <translation>Eine neue Wasserski-Classic-Slalomstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;8 buoys waterski slalom course</source>
        <translation>Wasserski-Slalomstrecke mit &amp;8 Bojen</translation>
    </message>
    <message>
        <source>Add a new 8 buoys waterski classic slalom course</source>
        <translation>Eine neue Wasserski-Classic-Slalomstrecke mit 8 Bojen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Disabled slalom course</source>
        <translation>Behinderten-&amp;Slalomstrecke</translation>
    </message>
    <message>
        <source>Add a new disabled slalom course</source>
        <translation>Eine neue Behinderten-Slalomstrecke hinzufügen</translation>
    </message>
    <message>
        <source>8 buoys disabled slalom course</source>
        <translation>Behinderten-Slalomstrecke mit 8 Bojen</translation>
    </message>
    <message>
        <source>Add a new 8 buoys disabled slalom course</source>
        <translation>Eine neue Behinderten-Slalomstrecke mit 8 Bojen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Audio slalom course</source>
        <translation>&amp;Audio-Slalomstrecke</translation>
    </message>
    <message>
        <source>Add a new audio slalom course</source>
        <translation>Eine neue Audio-Slalomstrecke hinzufügen</translation>
    </message>
    <message>
        <source>Waterski &amp;jump course</source>
        <translation>Wasserski-S&amp;prungstrecke</translation>
    </message>
    <message>
        <source>Add a new waterski classic jump course to the file</source>
        <translation>Eine neue Wasserski-Classic-Sprungstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Ski &amp;flying course</source>
        <translation>S&amp;kiflugstrecke</translation>
    </message>
    <message>
        <source>Add a new ski flying course to the file</source>
        <translation>Eine neue Skiflugstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Disabled jump course</source>
        <translation>Behinderten-Sprungstrecke</translation>
    </message>
    <message>
        <source>Add a new disabled jump course</source>
        <translation>Eine neue Behinderten-Sprungstrecke hinzufügen</translation>
    </message>
    <message>
        <source>Waterski &amp;trick course</source>
        <translation>Wasserski-&amp;Figurenstrecke</translation>
    </message>
    <message>
        <source>Add a new waterski classic tricks course to the file</source>
        <translation>Eine neue Wasserski-Classic-Figurenstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Barefoot jump course</source>
        <translation>&amp;Barfuß-Sprungstrecke</translation>
    </message>
    <message>
        <source>Add a new barefoot jump course to the file</source>
        <translation>Eine neue Barfuß-Sprungstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cableski course</source>
        <translation>&amp;Seilbahnstrecke</translation>
    </message>
    <message>
        <source>Add a new cableski course to the file</source>
        <translation>Eine neue Seilbahnstrecke zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;4 buoys cableski course</source>
        <translation>Seilbahnstrecke mit &amp;4 Bojen</translation>
    </message>
    <message>
        <source>Add a new 4 buoys cableski course to the file</source>
        <translation>Eine neue Seilbahnstrecke mit 4 Bojen zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Video jump buoys</source>
        <translation>&amp;Videosprung-Bojen</translation>
    </message>
    <message>
        <source>Add a new video jump buoys set to the file</source>
        <translation>Einen neuen Satz Videosprung-Bojen zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Barefoot video jump buoys</source>
        <translation>Barfuß-Videosprung-Bojen</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notiz</translation>
    </message>
    <message>
        <source>Add a note to the file</source>
        <translation>Eine Notiz zur Datei hinzufügen</translation>
    </message>
    <message>
        <source>Display options of the element list</source>
        <translation>Anzeigeoptionen der Elementliste</translation>
    </message>
    <message>
        <source>Click to show an element</source>
        <translation>Klicken, um ein Element anzuzeigen</translation>
    </message>
    <message>
        <source>New &amp;empty file...</source>
        <translation>Neue &amp;leere Datei...</translation>
    </message>
    <message>
        <source>Create a new homologation file</source>
        <translation>Eine neue Homologationsdatei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open a homologation file</source>
        <translation>Eine Homologationsdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close the current homologation file</source>
        <translation>Die aktuelle Homologationsdatei schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save current homologation file</source>
        <translation>Die aktuelle Homologationsdatei speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save current homologation file to another datafile</source>
        <translation>Die aktuelle Homologationsdatei in eine andere Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Print file...</source>
        <translation>&amp;Datei drucken...</translation>
    </message>
    <message>
        <source>Print the complete homologation file</source>
        <translation>Die gesamte Homologationsdatei drucken</translation>
    </message>
    <message>
        <source>Print file to PDF...</source>
        <translation>Datei als PDF drucken...</translation>
    </message>
    <message>
        <source>Print &amp;element...</source>
        <translation>&amp;Element drucken...</translation>
    </message>
    <message>
        <source>Print current element</source>
        <translation>Das aktuelle Element drucken</translation>
    </message>
    <message>
        <source>Print &amp;element</source>
        <translation>&amp;Element drucken</translation>
    </message>
    <message>
        <source>Print element to PDF...</source>
        <translation>Element als PDF drucken...</translation>
    </message>
    <message>
        <source>Print s&amp;ketch...</source>
        <translation>S&amp;kizze drucken...</translation>
    </message>
    <message>
        <source>Print sketch only</source>
        <translation>Nur die Skizze drucken</translation>
    </message>
    <message>
        <source>Print sketch to PDF...</source>
        <translation>Skizze als PDF drucken...</translation>
    </message>
    <message>
        <source>Printer config&amp;uration...</source>
        <translation>Druckerein&amp;richtung...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Rename element</source>
        <translation>Element &amp;umbenennen</translation>
    </message>
    <message>
        <source>Rename current element</source>
        <translation>Das aktuelle Element umbenennen</translation>
    </message>
    <message>
        <source>Dupli&amp;cate element...</source>
        <translation>Element &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Duplicate an element</source>
        <translation>Ein Element duplizieren</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Element kopieren</translation>
    </message>
    <message>
        <source>Paste element</source>
        <translation>Element einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete element...</source>
        <translation>Element &amp;löschen...</translation>
    </message>
    <message>
        <source>Delete current element</source>
        <translation>Das aktuelle Element löschen</translation>
    </message>
    <message>
        <source>&amp;Sketch</source>
        <translation>&amp;Skizze</translation>
    </message>
    <message>
        <source>Display sketch</source>
        <translation>Skizze anzeigen</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm.</source>
        <translation>Beste Stationen anzeigen|Die besten Stationen bestimmen und anzeigen, wenn der Inkreis des Fehlerdreiecks größer als 10cm ist.</translation>
    </message>
    <message>
        <source>Rs232c</source>
        <translation>RS-232C</translation>
    </message>
    <message>
        <source>Read data with serial port</source>
        <translation>Daten über die serielle Schnittstelle lesen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Reset window panel sizes...</source>
        <translation>Fensterbereiche zurücksetzen...</translation>
    </message>
    <message>
        <source>Normal icons</source>
        <translation>Normale Symbole</translation>
    </message>
    <message>
        <source>Display normal icons</source>
        <translation>Normale Symbole anzeigen</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Display small icons</source>
        <translation>Kleine Symbole anzeigen</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Das Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>&amp;Waterski</source>
        <translation>&amp;Wasserski</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Behinderte</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>Be&amp;hinderte</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Seilbahn</translation>
    </message>
    <message>
        <source>&amp;Cableski</source>
        <translation>&amp;Seilbahn</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Barfuß</translation>
    </message>
    <message>
        <source>&amp;Barefoot</source>
        <translation>&amp;Barfuß</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open recent file</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>&amp;Element</translation>
    </message>
    <message>
        <source>&amp;New element</source>
        <translation>&amp;Neues Element</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>Neues Element</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Print element</source>
        <translation>Element drucken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Create a new element for this dossier</source>
        <translation>Ein neues Element für dieses Dossier anlegen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Homologationsdateien (*.hom)</translation>
    </message>
    <message>
        <source>Only one %1 is allowed.</source>
        <translation>%1 ist nur einmal erlaubt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an element: the homologation file uses it for its own settings.</source>
        <translation>„%1“ kann nicht der Name eines Elements sein: Die Homologationsdatei verwendet ihn für ihre eigenen Einstellungen.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>Do you want to duplicate &apos;%1&apos; ?</source>
        <translation>Möchten Sie „%1“ duplizieren?</translation>
    </message>
    <message>
        <source>The pasted element</source>
        <translation>Das eingefügte Element</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;%1&apos; from the dossier ?</source>
        <translation>Möchten Sie „%1“ aus dem Dossier entfernen?</translation>
    </message>
    <message>
        <source>Do you want to remove %1 elements from the dossier ?</source>
        <translation>Möchten Sie %1 Elemente aus dem Dossier entfernen?</translation>
    </message>
    <message>
        <source>Do you want to reset the panel size ?</source>
        <translation>Möchten Sie die Fensterbereiche zurücksetzen?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Rename element</source>
        <translation>Element umbenennen</translation>
    </message>
    <message>
        <source>Duplicate element</source>
        <translation>Element duplizieren</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Element list display</source>
        <translation>Anzeige der Elementliste</translation>
    </message>
    <message>
        <source>The name of an element cannot contain a line break.</source>
        <translation>Der Name eines Elements darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The name of an element cannot be empty.</source>
        <translation>Der Name eines Elements darf nicht leer sein.</translation>
    </message>
    <message>
        <source>&amp;Import readings...</source>
        <translation>Messwerte &amp;importieren...</translation>
    </message>
    <message>
        <source>Import the readings of a job recorded in the instrument</source>
        <translation>Die Messwerte eines im Instrument aufgezeichneten Jobs importieren</translation>
    </message>
    <message>
        <source>Recovery is off</source>
        <translation>Wiederherstellung aus</translation>
    </message>
    <message>
        <source>%1 is open in another window and was opened read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 ist in einem anderen Fenster geöffnet und wurde schreibgeschützt geöffnet: Speichern Sie Ihre Änderungen in eine andere Datei mit Speichern unter...</translation>
    </message>
    <message>
        <source>%1 is read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 ist schreibgeschützt: Speichern Sie Ihre Änderungen in eine andere Datei mit Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>zandavo::TOfficialsModel</name>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Last (family) name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name (surname)</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Official ID</source>
        <translation>Offiziellen-ID</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
</context>
<context>
    <name>zandavo::TRecoveryStore</name>
    <message>
        <source>The recovery folder %1 cannot be made.</source>
        <translation>Der Wiederherstellungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No free recovery file name in %1.</source>
        <translation>Kein freier Name für eine Wiederherstellungsdatei in %1.</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>Nicht gespeicherte Änderungen an %1 aus %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: the recovery folder %1 may not be written to.</source>
        <translation>Es kann keine Kopie Ihrer Änderungen geschrieben werden: In den Wiederherstellungsordner %1 darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written in the recovery folder %1 (is the disk full?).</source>
        <translation>Im Wiederherstellungsordner %1 kann keine Kopie Ihrer Änderungen geschrieben werden (ist der Datenträger voll?).</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: %1: %2</source>
        <translation>Es kann keine Kopie Ihrer Änderungen geschrieben werden: %1: %2</translation>
    </message>
    <message>
        <source>These recovery files cannot be read (they were written by another version of the program, or are damaged):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Delete them, or keep them aside (they are not offered again)?</source>
        <translation>Diese Wiederherstellungsdateien können nicht gelesen werden (sie wurden von einer anderen Programmversion geschrieben oder sind beschädigt):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Löschen oder beiseitelegen (sie werden nicht erneut angeboten)?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Keep aside</source>
        <translation>&amp;Beiseitelegen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was last saved %1.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Datei wurde zuletzt am %1 gespeichert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was changed since this copy was made: the copy opens as a separate unsaved document, and the file stays as it is.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Datei wurde geändert, seit diese Kopie erstellt wurde: Die Kopie wird als eigenes, nicht gespeichertes Dokument geöffnet, und die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
This copy was not written completely: part of your changes may be missing.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Diese Kopie wurde nicht vollständig geschrieben: Ein Teil Ihrer Änderungen fehlt möglicherweise.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSiteCodeBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveyDateTimeEdit</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: type it as %2. The previous date is kept.</source>
        <translation>„%1“ ist kein Datum: Geben Sie es als %2 ein. Das bisherige Datum bleibt erhalten.</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Geben Sie das Datum als %1 ein.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveySketch</name>
    <message>
        <source>Deviations from the theoretical places are drawn 10 times larger (1 m as 10 mm).</source>
        <translation>Abweichungen von den theoretischen Positionen sind 10-fach vergrößert gezeichnet (1 m als 10 mm).</translation>
    </message>
    <message>
        <source>Arrows: the moves to the exact places.</source>
        <translation>Pfeile: die Verschiebungen zu den Sollpositionen.</translation>
    </message>
</context>
<context>
    <name>zandavo::TTheodoliteCommunication2</name>
    <message>
        <source>Cannot read the theodolite configuration file &apos;%1&apos;: %2</source>
        <translation>Die Theodolit-Konfigurationsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported on this system.</source>
        <translation>1,5 Stoppbits werden auf diesem System nicht unterstützt.</translation>
    </message>
    <message>
        <source>Cannot open port &apos;%1&apos;: %2</source>
        <translation>Port „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Die Verbindung zu %1 wurde unterbrochen.</translation>
    </message>
</context>
<context>
    <name>zandavo::TUpdateDownload</name>
    <message>
        <source>Update is not available.<byte value="xd"/>
Please download the full latest version to update.</source>
        <translation>Update ist nicht verfügbar.<byte value="xd"/>
Bitte laden Sie zum Aktualisieren die vollständige neueste Version herunter.</translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation>Verzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The update was not downloaded completely.</source>
        <translation>Das Update wurde nicht vollständig heruntergeladen.</translation>
    </message>
    <message>
        <source>The downloaded update does not match its published checksum.</source>
        <translation>Das heruntergeladene Update stimmt nicht mit seiner veröffentlichten Prüfsumme überein.</translation>
    </message>
    <message>
        <source>The update is larger than %1 MB: the download was stopped.</source>
        <translation>Das Update ist größer als %1 MB: Der Download wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>zandavo::TVersionRequest</name>
    <message>
        <source>The update server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Update-Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The secure connection to the update server was refused: %1</source>
        <translation>Die sichere Verbindung zum Update-Server wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The update server answered %1.</source>
        <translation>Der Update-Server antwortete %1.</translation>
    </message>
</context>
</TS>
