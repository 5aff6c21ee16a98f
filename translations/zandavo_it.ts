<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DossierField</name>
    <message>
        <source>Code of competition :</source>
        <translation>Codice della gara :</translation>
    </message>
    <message>
        <source>Site code :</source>
        <translation>Codice del sito :</translation>
    </message>
    <message>
        <source>Name of competition:</source>
        <translation>Nome della gara:</translation>
    </message>
    <message>
        <source>Date: From : (dd/mm/yyyy)</source>
        <translation>Data: Dal : (gg/mm/aaaa)</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Al :</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>Località:</translation>
    </message>
    <message>
        <source>Organizing Country:</source>
        <translation>Nazione organizzatrice:</translation>
    </message>
    <message>
        <source>GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :</source>
        <translation>Posizione GPS del sito (es. Dubna: 56 44 03.28 N 37 07 41.54 E) :</translation>
    </message>
    <message>
        <source>Type of competition:</source>
        <translation>Tipo di gara:</translation>
    </message>
    <message>
        <source>Were cash prizes or merchandise awarded (Yes/No)</source>
        <translation>Sono stati assegnati premi in denaro o in natura? (Yes/No)</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Importo :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (W 5.01)</source>
        <translation>1. Barche e attrezzature (W 5.01)</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Costruttore:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione del software:</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>3. Arrangement for checking skis (W 5.08)</source>
        <translation>3. Predisposizioni per il controllo degli sci (W 5.08)</translation>
    </message>
    <message>
        <source>Handles</source>
        <translation>Bilancini</translation>
    </message>
    <message>
        <source>5. Arrangement for checking of skier supplied handles (W 5.11)</source>
        <translation>5. Predisposizioni per il controllo dei bilancini forniti dallo sciatore (W 5.11)</translation>
    </message>
    <message>
        <source>7. Homologation notice posted before start</source>
        <translation>7. Avviso di omologazione esposto prima della partenza</translation>
    </message>
    <message>
        <source>8. Automatic timing-jump( W 10.05)</source>
        <translation>8. Cronometraggio automatico - salto (W 10.05)</translation>
    </message>
    <message>
        <source>9. Jump distance indication (W 10.12)</source>
        <translation>9. Indicazione della distanza di salto (W 10.12)</translation>
    </message>
    <message>
        <source>10. Video Jump Distance measurement (W 10.12)</source>
        <translation>10. Misurazione video della distanza di salto (W 10.12)</translation>
    </message>
    <message>
        <source>Backup video tape</source>
        <translation>Registrazione video di riserva</translation>
    </message>
    <message>
        <source>11. Automatic timing-slalom (W 8.05)</source>
        <translation>11. Cronometraggio automatico - slalom (W 8.05)</translation>
    </message>
    <message>
        <source>12. Position and height of slalom towers (W 8.06 and W diagram 6)</source>
        <translation>12. Posizione e altezza delle torrette di slalom (W 8.06 e W diagramma 6)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (W 8.13) :</source>
        <translation>12a. Ufficiali di gara slalom (W 8.13) :</translation>
    </message>
    <message>
        <source>13. Slalom buoys (W 8.07)</source>
        <translation>13. Boe di slalom (W 8.07)</translation>
    </message>
    <message>
        <source>14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)</source>
        <translation>14.  Sistema di controllo della traiettoria della barca nello slalom (BPMS) (W 8.15)</translation>
    </message>
    <message>
        <source>14a. Video Screen Width Ratio of Far Gates (minimum 20%)</source>
        <translation>14a. Rapporto di larghezza dello schermo video delle porte lontane (minimo 20%)</translation>
    </message>
    <message>
        <source>14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>14b. Registrazione video minimo 704x480 pixel a minimo 25 fps (30 fps se NTSC)</translation>
    </message>
    <message>
        <source>14c. Boat Path Monitoring System Used:</source>
        <translation>14c. Sistema di controllo della traiettoria della barca utilizzato:</translation>
    </message>
    <message>
        <source>(i)  Self-Check using BPMS</source>
        <translation>(i)  Autoverifica con il BPMS</translation>
    </message>
    <message>
        <source>(ii) Comparing to Official Survey</source>
        <translation>(ii) Confronto con il rilievo ufficiale</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S1: (m)</source>
        <translation>Asse centrale (Axe) - S1: (m)</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S6: (m)</source>
        <translation>Asse centrale (Axe) - S6: (m)</translation>
    </message>
    <message>
        <source>14e. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>14e. Video dei passaggi richiesti o dati BPMS inviati alla Confederazione</translation>
    </message>
    <message>
        <source>Filename or Method Used:</source>
        <translation>Nome del file o metodo utilizzato:</translation>
    </message>
    <message>
        <source>15. Trick course checked (W diagram 3)</source>
        <translation>15. Campo di figure verificato (W diagramma 3)</translation>
    </message>
    <message>
        <source>16. Position and height of trick towers (W 9.11)</source>
        <translation>16. Posizione e altezza delle torrette di figure (W 9.11)</translation>
    </message>
    <message>
        <source>5 Judges</source>
        <translation>5 giudici</translation>
    </message>
    <message>
        <source>1 set  of 3 Judges with immediate Video replay</source>
        <translation>1 gruppo di 3 giudici con replay video immediato</translation>
    </message>
    <message>
        <source>2 sets  of 3 Judges with immediate Video replay</source>
        <translation>2 gruppi di 3 giudici con replay video immediato</translation>
    </message>
    <message>
        <source>17a. Video trick timing (W 9.14)</source>
        <translation>17a. Cronometraggio video delle figure (W 9.14)</translation>
    </message>
    <message>
        <source>operator: Additional Judge</source>
        <translation>operatore: giudice aggiuntivo</translation>
    </message>
    <message>
        <source>or Chief Judge</source>
        <translation>o giudice capo</translation>
    </message>
    <message>
        <source>18. VHS video/digital tricks (W 9.17)</source>
        <translation>18. Video VHS/digitale delle figure (W 9.17)</translation>
    </message>
    <message>
        <source>19. Manufacturer of Video Tricks Timing system:</source>
        <translation>19. Costruttore del sistema di cronometraggio video delle figure:</translation>
    </message>
    <message>
        <source>20. Slalom course type :</source>
        <translation>20. Tipo di campo di slalom :</translation>
    </message>
    <message>
        <source>20a. Boat course straightness checked visually</source>
        <translation>20a. Rettilineità del percorso della barca verificata a vista</translation>
    </message>
    <message>
        <source>21. Jump Boat Path Monitoring (W 8.15)</source>
        <translation>21. Controllo della traiettoria della barca nel salto (W 8.15)</translation>
    </message>
    <message>
        <source>21. ASSG for Disabled V skiers :</source>
        <translation>21. ASSG per sciatori disabili visivi (V) :</translation>
    </message>
    <message>
        <source>21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>21a. Registrazione video minimo 704x480 pixel a minimo 25 fps (30 fps se NTSC)</translation>
    </message>
    <message>
        <source>21b. Boat Path Monitoring System Used:</source>
        <translation>21b. Sistema di controllo della traiettoria della barca utilizzato:</translation>
    </message>
    <message>
        <source>Centerline (Axe) - 180m: (m)</source>
        <translation>Asse centrale (Axe) - 180m: (m)</translation>
    </message>
    <message>
        <source>21d. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>21d. Video dei passaggi richiesti o dati BPMS inviati alla Confederazione</translation>
    </message>
    <message>
        <source>22. The ramp surface is a flat plane (W10.02f)</source>
        <translation>22. La superficie del trampolino è piana (W10.02f)</translation>
    </message>
    <message>
        <source>Width (W 10.02a) at top (m)</source>
        <translation>Larghezza (W 10.02a) in alto (m)</translation>
    </message>
    <message>
        <source>at bottom (m)</source>
        <translation>in basso (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), left side (m)</source>
        <translation>Bordo superiore - linea 6.50m (W 10.02b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Right side (m)</source>
        <translation>Lato destro (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), left side (m)</source>
        <translation>Bordo superiore - linea 7,00m (W 10.02b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (W 10.02b,h), left side (m)</source>
        <translation>Bordo superiore - linea di galleggiamento (W 10.02b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (W 10.02c)   (m)</source>
        <translation>Lunghezza sommersa dalla linea 7.00m (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>Diagonal measurement (cm)</source>
        <translation>Misura diagonale (cm)</translation>
    </message>
    <message>
        <source>Center measurement (cm)</source>
        <translation>Misura al centro (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (m)</source>
        <translation>Punto di massima deviazione dalla sommità del trampolino (m)</translation>
    </message>
    <message>
        <source>Apron under water (W 10.02g)</source>
        <translation>Grembiule sott&apos;acqua (W 10.02g)</translation>
    </message>
    <message>
        <source>Apron full length (W 10.02g)</source>
        <translation>Grembiule per tutta la lunghezza (W 10.02g)</translation>
    </message>
    <message>
        <source>Sighting line (W 10.02i)</source>
        <translation>Linea di mira (W 10.02i)</translation>
    </message>
    <message>
        <source>Secure anchoring (W 10.02i)</source>
        <translation>Ancoraggio sicuro (W 10.02i)</translation>
    </message>
    <message>
        <source>Apron Angle  (W 10.02k) Jump height (m)</source>
        <translation>Angolo del grembiule  (W 10.02k) Altezza del trampolino (m)</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m)</source>
        <translation>Lunghezza del bordo del grembiule dall&apos;angolo superiore all&apos;acqua (m)</translation>
    </message>
    <message>
        <source>ratio of Length/height (min:0.5, max:0.883)</source>
        <translation>rapporto lunghezza/altezza (min:0.5, max:0.883)</translation>
    </message>
    <message>
        <source>40 m buoy, survey X</source>
        <translation>Boa dei 40 m, rilievo X</translation>
    </message>
    <message>
        <source>40 m buoy, survey Y</source>
        <translation>Boa dei 40 m, rilievo Y</translation>
    </message>
    <message>
        <source>40 m buoy, video X</source>
        <translation>Boa dei 40 m, video X</translation>
    </message>
    <message>
        <source>40 m buoy, video Y</source>
        <translation>Boa dei 40 m, video Y</translation>
    </message>
    <message>
        <source>Third buoy, survey X</source>
        <translation>Terza boa, rilievo X</translation>
    </message>
    <message>
        <source>Third buoy, survey Y</source>
        <translation>Terza boa, rilievo Y</translation>
    </message>
    <message>
        <source>Third buoy, video X</source>
        <translation>Terza boa, video X</translation>
    </message>
    <message>
        <source>Third buoy, video Y</source>
        <translation>Terza boa, video Y</translation>
    </message>
    <message>
        <source>60 m buoy, survey X</source>
        <translation>Boa dei 60 m, rilievo X</translation>
    </message>
    <message>
        <source>60 m buoy, survey Y</source>
        <translation>Boa dei 60 m, rilievo Y</translation>
    </message>
    <message>
        <source>60 m buoy, video X</source>
        <translation>Boa dei 60 m, video X</translation>
    </message>
    <message>
        <source>60 m buoy, video Y</source>
        <translation>Boa dei 60 m, video Y</translation>
    </message>
    <message>
        <source>Jump system manufacturer :</source>
        <translation>Costruttore del sistema di salto :</translation>
    </message>
    <message>
        <source>Speed control mode for tricks (if applicable):</source>
        <translation>Modalità di controllo della velocità nelle figure (se applicabile):</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Dal :</translation>
    </message>
    <message>
        <source>Site name :</source>
        <translation>Nome del sito :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (Rule 5)</source>
        <translation>1. Barche e attrezzature (Regola 5)</translation>
    </message>
    <message>
        <source>2. Speed Control (Rule 5)</source>
        <translation>2. Controllo della velocità (Regola 5)</translation>
    </message>
    <message>
        <source>3. Jump default Power Factor :</source>
        <translation>3. Fattore di potenza del salto predefinito :</translation>
    </message>
    <message>
        <source>1. Slalom course type :</source>
        <translation>1. Tipo di campo di slalom :</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02): Survey date: :</source>
        <translation>2. Rilievo del campo di slalom allegato (8.17, 25.02): Data del rilievo: :</translation>
    </message>
    <message>
        <source>3. Slalom buoy diameter/height checked (8.07, 25.02) :</source>
        <translation>3. Diametro/altezza delle boe di slalom verificati (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.02) :</source>
        <translation>4. Tutte le boe sono chiaramente visibili (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.02) :</source>
        <translation>5. Rettilineità delle boe guida verificata a vista (25.02) :</translation>
    </message>
    <message>
        <source>6. Gate Camera position and height (8.13/8.19) :</source>
        <translation>6. Posizione e altezza della telecamera di porta (8.13/8.19) :</translation>
    </message>
    <message>
        <source>7. Gate Video Camera View and Recording (8.13, 25.06) :</source>
        <translation>7. Inquadratura e registrazione della telecamera di porta (8.13, 25.06) :</translation>
    </message>
    <message>
        <source>8. Position and height of slalom tower (8.06, 8.13) :</source>
        <translation>8. Posizione e altezza della torretta di slalom (8.06, 8.13) :</translation>
    </message>
    <message>
        <source>9. Slalom Shore Official Configuration (8.13) :</source>
        <translation>9. Disposizione degli ufficiali a terra dello slalom (8.13) :</translation>
    </message>
    <message>
        <source>10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :</source>
        <translation>10. Misurare/ispezionare corde/bilancini di slalom forniti dal torneo (5.09) :</translation>
    </message>
    <message>
        <source>11. Arrangement for checking of skier supplied slalom handles (5.11) :</source>
        <translation>11. Predisposizioni per il controllo dei bilancini di slalom forniti dallo sciatore (5.11) :</translation>
    </message>
    <message>
        <source>12. Speed control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Controllo della velocità mappato (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>13. Boat Path Monitoring System Used (25.08) :</source>
        <translation>13. Sistema di controllo della traiettoria della barca utilizzato (25.08) :</translation>
    </message>
    <message>
        <source>14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>14. Se si utilizza un sistema di misura della traiettoria della barca RTK-GPS (BPMS) : Metodo di verifica utilizzato (25.02) : (i)  Autoverifica con il BPMS</translation>
    </message>
    <message>
        <source>or (ii) Comparing to Official Survey</source>
        <translation>o (ii) Confronto con il rilievo ufficiale</translation>
    </message>
    <message>
        <source>15. If video base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Se si utilizza un BPMS video, sistema verificato (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. Boat camera and video recording (Class R) :</source>
        <translation>16. Telecamera della barca e registrazione video (Classe R) :</translation>
    </message>
    <message>
        <source>17. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>17. Se non si utilizza il BPMS, dati video EC inviati alla federazione o confederazione :</translation>
    </message>
    <message>
        <source>Uploaded filename (25.02) :</source>
        <translation>Nome del file caricato (25.02) :</translation>
    </message>
    <message>
        <source>18. ASSG for Disabled V skiers :</source>
        <translation>18. ASSG per sciatori disabili visivi (V) :</translation>
    </message>
    <message>
        <source>1. Trick course checked (9.01/9.24) :</source>
        <translation>1. Campo di figure verificato (9.01/9.24) :</translation>
    </message>
    <message>
        <source>2. Arrangement for checking rope release (9.13) :</source>
        <translation>2. Predisposizioni per il controllo dello sgancio della corda (9.13) :</translation>
    </message>
    <message>
        <source>3. Additional weight available (9.14) :</source>
        <translation>3. Peso aggiuntivo disponibile (9.14) :</translation>
    </message>
    <message>
        <source>4. Tricks Officials (9.12) :</source>
        <translation>4. Ufficiali di gara figure (9.12) :</translation>
    </message>
    <message>
        <source>5. Video Tricks Timing system manufacturer :</source>
        <translation>5. Costruttore del sistema di cronometraggio video delle figure :</translation>
    </message>
    <message>
        <source>6. Video Trick Timing System verified (25.03) :</source>
        <translation>6. Sistema di cronometraggio video delle figure verificato (25.03) :</translation>
    </message>
    <message>
        <source>7. Video Trick view/review speed :</source>
        <translation>7. Velocità di visione/revisione del video delle figure :</translation>
    </message>
    <message>
        <source>1. Jump course type :</source>
        <translation>1. Tipo di campo di salto :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04). Survey date :</source>
        <translation>2. Rilievo del campo di salto allegato (10.16, 25.04). Data del rilievo :</translation>
    </message>
    <message>
        <source>3. Jump buoy diameter/height per rule (8.07, 25.04) :</source>
        <translation>3. Diametro/altezza delle boe di salto secondo la regola (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.04) :</source>
        <translation>4. Tutte le boe sono chiaramente visibili (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.04) :</source>
        <translation>5. Rettilineità delle boe guida verificata a vista (25.04) :</translation>
    </message>
    <message>
        <source>6. Ramp ratio verified and recorded (below) (10.02) :</source>
        <translation>6. Rapporto del trampolino verificato e registrato (sotto) (10.02) :</translation>
    </message>
    <message>
        <source>7. Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>7. Segni sul trampolino chiaramente identificati (6.50m e 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>8. Ramp surface deviation verified and recorded (below) (10.02) :</source>
        <translation>8. Deviazione della superficie del trampolino verificata e registrata (sotto) (10.02) :</translation>
    </message>
    <message>
        <source>9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :</source>
        <translation>9. Larghezza del trampolino in alto e in basso tra 3.7m e 4.3m (10.02) :</translation>
    </message>
    <message>
        <source>10. Ramp as minimum 50cm under water (10.02) :</source>
        <translation>10. Trampolino sommerso per almeno 50cm (10.02) :</translation>
    </message>
    <message>
        <source>11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>11. Profondità minima sommersa della cortina laterale con trampolino a 1.80M: 20cm (10.02) :</translation>
    </message>
    <message>
        <source>12. Side curtain layout; minimum angle 28° and max 60° (10.02) :</source>
        <translation>12. Disposizione della cortina laterale; angolo minimo 28° e massimo 60° (10.02) :</translation>
    </message>
    <message>
        <source>13. Ramp surface inspected (25.04) :</source>
        <translation>13. Superficie del trampolino ispezionata (25.04) :</translation>
    </message>
    <message>
        <source>14. Ramp inspected to ensure secured (25.04) :</source>
        <translation>14. Trampolino ispezionato per assicurarne il fissaggio (25.04) :</translation>
    </message>
    <message>
        <source>15. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>15. Misurare/ispezionare corde/bilancini forniti dalla gara (5.09) :</translation>
    </message>
    <message>
        <source>16. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>16. Predisposizioni per il controllo di corde/bilancini forniti dallo sciatore (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>17. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>17. Costruttore del sistema di misurazione video del salto (25.07) :</translation>
    </message>
    <message>
        <source>18. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>18. Sistema di misurazione video del salto – verificare installazione e livello di omologazione (25.04) :</translation>
    </message>
    <message>
        <source>19. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>19. Controllo della velocità mappato (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>20. Boat Path Monitoring System Used (25.08) :</source>
        <translation>20. Sistema di controllo della traiettoria della barca utilizzato (25.08) :</translation>
    </message>
    <message>
        <source>21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>21. Se si utilizza un sistema di misura della traiettoria della barca RTK-GPS (BPMS) (25.08) : Metodo di verifica utilizzato (25.02) : (i)  Autoverifica con il BPMS</translation>
    </message>
    <message>
        <source>22. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>22. Se si utilizza un BPMS video, sistema verificato (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>23. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>23. Se non si utilizza il BPMS, dati video EC inviati alla federazione o confederazione :</translation>
    </message>
    <message>
        <source>Uploaded filename :</source>
        <translation>Nome del file caricato :</translation>
    </message>
    <message>
        <source>Maximum deviation from plane (10.02f) : (cm)</source>
        <translation>Deviazione massima dal piano (10.02f) : (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) : (m)</source>
        <translation>Punto di massima deviazione dalla sommità del trampolino (10.02f) : (m)</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02):         Survey date :</source>
        <translation>2. Rilievo del campo di slalom allegato (8.17, 25.02):         Data del rilievo :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B1 - B11 :</source>
        <translation>Larghezza media - asse centrale a B1 - B11 :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B2 - B12  :</source>
        <translation>Larghezza media - asse centrale a B2 - B12  :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement Verified w/Self Check :</source>
        <translation>14. Misura della traiettoria della barca RTK-GPS verificata con autoverifica :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G1/G2 :</source>
        <translation>Larghezza – asse centrale a G1/G2 :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G3/G4 :</source>
        <translation>Larghezza – asse centrale a G3/G4 :</translation>
    </message>
    <message>
        <source>Average Width (S1, S3, S5) to Centerline :</source>
        <translation>Larghezza media (S1, S3, S5) dall&apos;asse centrale :</translation>
    </message>
    <message>
        <source>Average Width (S2, S4, S6) to Centerline :</source>
        <translation>Larghezza media (S2, S4, S6) dall&apos;asse centrale :</translation>
    </message>
    <message>
        <source>7. Video Trick initial review speed :</source>
        <translation>7. Velocità della prima revisione del video delle figure :</translation>
    </message>
    <message>
        <source>8. Video Trick second review speed :</source>
        <translation>8. Velocità della seconda revisione del video delle figure :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04).        Survey date :</source>
        <translation>2. Rilievo del campo di salto allegato (10.16, 25.04).        Data del rilievo :</translation>
    </message>
    <message>
        <source>6. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>6. Misurare/ispezionare corde/bilancini forniti dalla gara (5.09) :</translation>
    </message>
    <message>
        <source>7. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>7. Predisposizioni per il controllo di corde/bilancini forniti dallo sciatore (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>8. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>8. Costruttore del sistema di misurazione video del salto (25.07) :</translation>
    </message>
    <message>
        <source>9. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>9. Sistema di misurazione video del salto – verificare installazione e livello di omologazione (25.04) :</translation>
    </message>
    <message>
        <source>10. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>10. Controllo della velocità mappato (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>11. Boat Path Monitoring System Used (25.08) :</source>
        <translation>11. Sistema di controllo della traiettoria della barca utilizzato (25.08) :</translation>
    </message>
    <message>
        <source>12. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>12. Misura della traiettoria della barca RTK-GPS verificata con autoverifica :</translation>
    </message>
    <message>
        <source>13. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>13. Se si utilizza un BPMS video, sistema verificato (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>14. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>14. Se non si utilizza il BPMS, dati video EC inviati alla federazione o confederazione :</translation>
    </message>
    <message>
        <source>Width – 15ST to 19ST   (4m +/-10cm) :</source>
        <translation>Larghezza – da 15ST a 19ST   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15MT to 19MT   (4m +/-10cm) :</source>
        <translation>Larghezza – da 15MT a 19MT   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15ET to 19ET   (4m +/-10cm) :</source>
        <translation>Larghezza – da 15ET a 19ET   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – Ramp Centerline to X Axis (15m+/-15cm) :</source>
        <translation>Larghezza – asse centrale del trampolino - asse X (15m+/-15cm) :</translation>
    </message>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation>1.  Larghezza del trampolino in alto e in basso tra 3.70m e 4.30m (W 10.02a) :</translation>
    </message>
    <message>
        <source>Ramp width at top (m)</source>
        <translation>Larghezza del trampolino in alto (m)</translation>
    </message>
    <message>
        <source>Ramp width at bottom (m)</source>
        <translation>Larghezza del trampolino in basso (m)</translation>
    </message>
    <message>
        <source>2.  Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>2.  Segni sul trampolino chiaramente identificati (6.50m e 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), right side (m)</source>
        <translation>Bordo superiore - linea 6.50m (W 10.02b,h), lato destro (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), right side (m)</source>
        <translation>Bordo superiore - linea 7,00m (W 10.02b,h), lato destro (m)</translation>
    </message>
    <message>
        <source>3.  Length underwater minimum 50cm (W 10.02c)   (m)</source>
        <translation>3.  Lunghezza sommersa minimo 50cm (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>4.  Ramp surface deviation verified (10.02) :</source>
        <translation>4.  Deviazione della superficie del trampolino verificata (10.02) :</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) :</source>
        <translation>Punto di massima deviazione dalla sommità del trampolino (10.02f) :</translation>
    </message>
    <message>
        <source>5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>5.  Profondità minima sommersa della cortina laterale con trampolino a 1.80M: 20cm (10.02) :</translation>
    </message>
    <message>
        <source>6.  Apron Angle (Min 28 deg / Max 60 deg) :</source>
        <translation>6.  Angolo del grembiule (min 28 gradi / max 60 gradi) :</translation>
    </message>
    <message>
        <source>Measured at Ramp Height (m) :</source>
        <translation>Misurato all&apos;altezza del trampolino (m) :</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m) :</source>
        <translation>Lunghezza del bordo del grembiule dall&apos;angolo superiore all&apos;acqua (m) :</translation>
    </message>
    <message>
        <source>Ratio of Length/height (min 0.5, max 0.883) :</source>
        <translation>Rapporto lunghezza/altezza (min 0.5, max 0.883) :</translation>
    </message>
    <message>
        <source>7.  Ramp surface inspected (25.04) :</source>
        <translation>7.  Superficie del trampolino ispezionata (25.04) :</translation>
    </message>
    <message>
        <source>8.  Ramp secure anchoring (25.04) :</source>
        <translation>8.  Ancoraggio sicuro del trampolino (25.04) :</translation>
    </message>
    <message>
        <source>9.  Ramp ratio verified and recorded  (10.02) :</source>
        <translation>9.  Rapporto del trampolino verificato e registrato  (10.02) :</translation>
    </message>
    <message>
        <source>8. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>8. Ispezionare e/o tarare gli interruttori del salto. Tolleranza 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>9. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>9. Costruttore del sistema di misurazione video del salto (25.07) :</translation>
    </message>
    <message>
        <source>10. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>10. Sistema di misurazione video del salto – verificare installazione e livello di omologazione (25.04) :</translation>
    </message>
    <message>
        <source>11. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>11. Controllo della velocità mappato (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>12. Boat Path Monitoring System Used (25.08) :</source>
        <translation>12. Sistema di controllo della traiettoria della barca utilizzato (25.08) :</translation>
    </message>
    <message>
        <source>13. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>13. Misura della traiettoria della barca RTK-GPS verificata con autoverifica :</translation>
    </message>
    <message>
        <source>14. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>14. Se si utilizza un BPMS video, sistema verificato (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>15. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>15. Se non si utilizza il BPMS, dati video EC inviati alla federazione o confederazione :</translation>
    </message>
    <message>
        <source>6.  Video Grid Check Buoys (between 23m and 35m from the 15MT–15ET line) (25.07.f)</source>
        <translation>6.  Boe di controllo della griglia video (tra 23m e 35m dalla linea 15MT–15ET) (25.07.f)</translation>
    </message>
    <message>
        <source>7. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>7. Misurare/ispezionare corde/bilancini forniti dalla gara (5.09) :</translation>
    </message>
    <message>
        <source>8. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>8. Predisposizioni per il controllo di corde/bilancini forniti dallo sciatore (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>9. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>9. Ispezionare e/o tarare gli interruttori del salto. Tolleranza 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>10. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>10. Costruttore del sistema di misurazione video del salto (25.07) :</translation>
    </message>
    <message>
        <source>11. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>11. Sistema di misurazione video del salto – verificare installazione e livello di omologazione (25.04) :</translation>
    </message>
    <message>
        <source>12. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Controllo della velocità mappato (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>14. Misura della traiettoria della barca RTK-GPS verificata con autoverifica :</translation>
    </message>
    <message>
        <source>15. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Se si utilizza un BPMS video, sistema verificato (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>16. Se non si utilizza il BPMS, dati video EC inviati alla federazione o confederazione :</translation>
    </message>
    <message>
        <source>1. Cable Installation (CTR 8)</source>
        <translation>1. Impianto a fune (CTR 8)</translation>
    </message>
    <message>
        <source>2. Speed Control (CTR 9)</source>
        <translation>2. Controllo della velocità (CTR 9)</translation>
    </message>
    <message>
        <source>3. Backup timing devices (CTR 9)</source>
        <translation>3. Dispositivi di cronometraggio di riserva (CTR 9)</translation>
    </message>
    <message>
        <source>5. Homologation notice posted before official training</source>
        <translation>5. Avviso di omologazione esposto prima dell&apos;allenamento ufficiale</translation>
    </message>
    <message>
        <source>9. Jump distance indication (CTR 11.7)</source>
        <translation>9. Indicazione della distanza di salto (CTR 11.7)</translation>
    </message>
    <message>
        <source>10.Video Jump Distance measurement (CTR 11.12)</source>
        <translation>10.Misurazione video della distanza di salto (CTR 11.12)</translation>
    </message>
    <message>
        <source>12.Position and height of slalom towers (CTR 12.9)</source>
        <translation>12.Posizione e altezza delle torrette di slalom (CTR 12.9)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (CTR 15.2) :</source>
        <translation>12a. Ufficiali di gara slalom (CTR 15.2) :</translation>
    </message>
    <message>
        <source>13.Slalom buoys (CTR 12.4)</source>
        <translation>13.Boe di slalom (CTR 12.4)</translation>
    </message>
    <message>
        <source>15.Trick course checked (CTR diagram 11)</source>
        <translation>15.Campo di figure verificato (CTR diagramma 11)</translation>
    </message>
    <message>
        <source>16. Tricks Judges (CTR 15.2) :</source>
        <translation>16. Giudici di figure (CTR 15.2) :</translation>
    </message>
    <message>
        <source>18. Video Tricks Timing</source>
        <translation>18. Cronometraggio video delle figure</translation>
    </message>
    <message>
        <source>19. Digital video tricks recording</source>
        <translation>19. Registrazione video digitale delle figure</translation>
    </message>
    <message>
        <source>20.Manufacturer of Video Tricks Timing system:</source>
        <translation>20.Costruttore del sistema di cronometraggio video delle figure:</translation>
    </message>
    <message>
        <source>Width (CTR 11.4a) at top (m)</source>
        <translation>Larghezza (CTR 11.4a) in alto (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (CTR 11.4b,h), left side (m)</source>
        <translation>Bordo superiore - linea 6.50m (CTR 11.4b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Top edge to 7.00m line (CTR 11.4b,h), left side (m)</source>
        <translation>Bordo superiore - linea 7.00m (CTR 11.4b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (CTR 11.4b,h), left side (m)</source>
        <translation>Bordo superiore - linea di galleggiamento (CTR 11.4b,h), lato sinistro (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (CTR 11.4c)   (m)</source>
        <translation>Lunghezza sommersa dalla linea 7.00m (CTR 11.4c)   (m)</translation>
    </message>
    <message>
        <source>Apron under water (CTR 11.4g)</source>
        <translation>Grembiule sott&apos;acqua (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Apron full length (CTR 11.4g)</source>
        <translation>Grembiule per tutta la lunghezza (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Sighting line (CTR 11.4i)</source>
        <translation>Linea di mira (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Secure anchoring (CTR 11.4i)</source>
        <translation>Ancoraggio sicuro (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Apron Angle  (CTR 11.4k) Jump height (m)</source>
        <translation>Angolo del grembiule  (CTR 11.4k) Altezza del trampolino (m)</translation>
    </message>
</context>
<context>
    <name>OfficialPosition</name>
    <message>
        <source>Chief Judge</source>
        <translation>Giudice capo</translation>
    </message>
    <message>
        <source>Assistant Chief Judge</source>
        <translation>Giudice capo aggiunto</translation>
    </message>
    <message>
        <source>Homologator</source>
        <translation>Omologatore</translation>
    </message>
    <message>
        <source>Assistant Homologator</source>
        <translation>Omologatore aggiunto</translation>
    </message>
    <message>
        <source>Technical Officer</source>
        <translation>Delegato tecnico</translation>
    </message>
    <message>
        <source>Operation officer</source>
        <translation>Responsabile delle operazioni</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatore</translation>
    </message>
    <message>
        <source>Assistant Calculator</source>
        <translation>Calcolatore aggiunto</translation>
    </message>
    <message>
        <source>Judges</source>
        <translation>Giudici</translation>
    </message>
    <message>
        <source>Chief Driver</source>
        <translation>Pilota capo</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Piloti</translation>
    </message>
    <message>
        <source>Video Trick Timers</source>
        <translation>Cronometristi video delle figure</translation>
    </message>
    <message>
        <source>Computer Operators</source>
        <translation>Operatori informatici</translation>
    </message>
    <message>
        <source>Video Operators</source>
        <translation>Operatori video</translation>
    </message>
    <message>
        <source>Cable Operators</source>
        <translation>Operatori del cableski</translation>
    </message>
    <message>
        <source>Safety director</source>
        <translation>Direttore della sicurezza</translation>
    </message>
</context>
<context>
    <name>OfficialQualification</name>
    <message>
        <source>Level 4 homologator (Regional)</source>
        <translation>Omologatore livello 4 (regionale)</translation>
    </message>
    <message>
        <source>Level 3 homologator (National)</source>
        <translation>Omologatore livello 3 (nazionale)</translation>
    </message>
    <message>
        <source>Level 2 homologator</source>
        <translation>Omologatore livello 2</translation>
    </message>
    <message>
        <source>Level 1 homologator</source>
        <translation>Omologatore livello 1</translation>
    </message>
    <message>
        <source>Level 4 scorer (Regional)</source>
        <translation>Calcolatore livello 4 (regionale)</translation>
    </message>
    <message>
        <source>Level 3 scorer (National)</source>
        <translation>Calcolatore livello 3 (nazionale)</translation>
    </message>
    <message>
        <source>Level 2 scorer</source>
        <translation>Calcolatore livello 2</translation>
    </message>
    <message>
        <source>Level 1 scorer</source>
        <translation>Calcolatore livello 1</translation>
    </message>
    <message>
        <source>Level 4 driver (Regional)</source>
        <translation>Pilota livello 4 (regionale)</translation>
    </message>
    <message>
        <source>Level 3 driver (National)</source>
        <translation>Pilota livello 3 (nazionale)</translation>
    </message>
    <message>
        <source>Level 2 driver</source>
        <translation>Pilota livello 2</translation>
    </message>
    <message>
        <source>Level 1 driver</source>
        <translation>Pilota livello 1</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional, 2 events)</source>
        <translation>Giudice livello 4 (regionale, 2 specialità)</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional)</source>
        <translation>Giudice livello 4 (regionale)</translation>
    </message>
    <message>
        <source>Level 3 judge (National, 2 events)</source>
        <translation>Giudice livello 3 (nazionale, 2 specialità)</translation>
    </message>
    <message>
        <source>Level 3 judge (National)</source>
        <translation>Giudice livello 3 (nazionale)</translation>
    </message>
    <message>
        <source>Level 2 judge (2 events)</source>
        <translation>Giudice livello 2 (2 specialità)</translation>
    </message>
    <message>
        <source>Level 2 judge</source>
        <translation>Giudice livello 2</translation>
    </message>
    <message>
        <source>Level 1 judge (2 events)</source>
        <translation>Giudice livello 1 (2 specialità)</translation>
    </message>
    <message>
        <source>Level 1 judge</source>
        <translation>Giudice livello 1</translation>
    </message>
    <message>
        <source>Level 3 operation officer</source>
        <translation>Responsabile delle operazioni livello 3</translation>
    </message>
    <message>
        <source>Level 2 operation officer</source>
        <translation>Responsabile delle operazioni livello 2</translation>
    </message>
    <message>
        <source>Level 1 operation officer</source>
        <translation>Responsabile delle operazioni livello 1</translation>
    </message>
</context>
<context>
    <name>SurveyGrid</name>
    <message>
        <source>Station 1</source>
        <translation>Stazione 1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Station 3</source>
        <translation>Stazione 3</translation>
    </message>
    <message>
        <source>Ø Buoy</source>
        <translation>Ø Boa</translation>
    </message>
    <message>
        <source>Sight Hght</source>
        <translation>Alt. mira</translation>
    </message>
    <message>
        <source>Sts</source>
        <translation>Stz</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Station 2</source>
        <translation>Stazione 2</translation>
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
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altitudine (m)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
    </message>
    <message>
        <source>Tol Min</source>
        <translation>Tol min</translation>
    </message>
    <message>
        <source>Tol Max</source>
        <translation>Tol max</translation>
    </message>
    <message>
        <source>Dist ramp</source>
        <translation>Dist tramp.</translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation>Lunghezze</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonali</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Larghezze</translation>
    </message>
    <message>
        <source> Average %1:s - %2:s</source>
        <translation> Media %1:s - %2:s</translation>
    </message>
    <message>
        <source> Average %0:s - %1:s</source>
        <translation> Media %0:s - %1:s</translation>
    </message>
    <message>
        <source>Gate camera angles</source>
        <translation>Angoli telec. di porta</translation>
    </message>
    <message>
        <source>Gate cam. positions</source>
        <translation>Posizioni telec. di porta</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Vert.angle</source>
        <translation>Ang. vert.</translation>
    </message>
    <message>
        <source>End course cameras</source>
        <translation>Telecamere fine campo</translation>
    </message>
    <message>
        <source> %1:s - Y-Axis</source>
        <translation> %1:s - asse Y</translation>
    </message>
    <message>
        <source> %1:s - X-Axis</source>
        <translation> %1:s - asse X</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanze</translation>
    </message>
    <message>
        <source>Ramp angle</source>
        <translation>Angolo del trampolino</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Campo di salto</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Tricks course</source>
        <translation>Campo di figure</translation>
    </message>
    <message>
        <source>Carriers distance</source>
        <translation>Distanza tra i carrelli</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangoli</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Corde</translation>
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
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Axe1-Axe2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Salto C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Salto C3-C4</translation>
    </message>
</context>
<context>
    <name>TFileText</name>
    <message>
        <source>The text</source>
        <translation>Il testo</translation>
    </message>
    <message>
        <source>%1 contains the character &quot;%2&quot;, which a homologation file cannot store (its texts use the Windows-1252 character set).<byte value="xd"/>
<byte value="xd"/>
Please replace it.</source>
        <translation>%1 contiene il carattere &quot;%2&quot;, che un file di omologazione non può memorizzare (i suoi testi usano il set di caratteri Windows-1252).<byte value="xd"/>
<byte value="xd"/>
Sostituirlo.</translation>
    </message>
</context>
<context>
    <name>THomologationPrint</name>
    <message>
        <source>Printing in progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nessuna stampante predefinita selezionata</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
    <message>
        <source>No PDF file name was given.</source>
        <translation>Non è stato indicato alcun nome di file PDF.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>Il file &quot;%1&quot; è di sola lettura.</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>La stampante non sta stampando</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>Stampa su &quot;%1&quot; non riuscita</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>pagina %1 di %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>pagina %1</translation>
    </message>
    <message>
        <source>No page is open to draw on</source>
        <translation>Nessuna pagina aperta su cui disegnare</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>Error sending mail (%1).</source>
        <translation>Errore nell&apos;invio della posta (%1).</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recupera</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Più &amp;tardi</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <translation>&quot;%1&quot; è di sola lettura.</translation>
    </message>
    <message>
        <source>%1

File saved.</source>
        <translation>%1

File salvato.</translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Surveys and homologates water-ski tournament sites.</source>
        <translation>Rileva e omologa i siti delle gare di sci nautico.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Opens the newest recent file when no file is named.</source>
        <translation>Apre il file usato più di recente quando non è indicato alcun file.</translation>
    </message>
    <message>
        <source>The homologation file to open (.hom).</source>
        <translation>Il file di omologazione da aprire (.hom).</translation>
    </message>
</context>
<context>
    <name>TReadingsImportCommand</name>
    <message>
        <source>Import readings</source>
        <translation>Importa letture</translation>
    </message>
    <message>
        <source>Recorded jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;All files (*)</source>
        <translation>Lavori registrati (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1

The readings cannot be imported: %2.</source>
        <translation>%1

Impossibile importare le letture: %2.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Impossibile leggere il file: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <source>The downloaded update is not signed by a trusted publisher.</source>
        <translation>L&apos;aggiornamento scaricato non è firmato da un editore attendibile.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its publisher.</source>
        <translation>L&apos;aggiornamento scaricato non è firmato dal suo editore.</translation>
    </message>
</context>
<context>
    <name>TUserTexts</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Ranking List &amp; record</source>
        <translation>Lista di ranking e record</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Piedi nudi</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polare</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 stazioni</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stazioni 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stazioni 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stazioni 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordinate X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordinate GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Gradi centesimali</translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation>Gradi decimali</translation>
    </message>
    <message>
        <source>Min sec degrees</source>
        <translation>Gradi min sec</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>&lt;---- Right to left</source>
        <translation>&lt;---- Da destra a sinistra</translation>
    </message>
    <message>
        <source>----&gt; Left to right</source>
        <translation>----&gt; Da sinistra a destra</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Antiorario</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Cam1 - Cam2</source>
        <translation>Cam1 - Cam2</translation>
    </message>
    <message>
        <source>Cam1 - Cam3</source>
        <translation>Cam1 - Cam3</translation>
    </message>
    <message>
        <source>Cam2 - Cam3</source>
        <translation>Cam2 - Cam3</translation>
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
        <translation>Perpendicolare al trampolino</translation>
    </message>
    <message>
        <source>8 buoys outer center line</source>
        <translation>Linea centrale esterna a 8 boe</translation>
    </message>
    <message>
        <source>6 buoys Left to Right --&gt;</source>
        <translation>6 boe da sinistra a destra --&gt;</translation>
    </message>
    <message>
        <source>6 buoys Right to Left &lt;--</source>
        <translation>6 boe da destra a sinistra &lt;--</translation>
    </message>
    <message>
        <source>Axis reading missing</source>
        <translation>Lettura dell&apos;asse mancante</translation>
    </message>
    <message>
        <source>Axis reading ok</source>
        <translation>Lettura dell&apos;asse corretta</translation>
    </message>
    <message>
        <source>%1 is below the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 è al di sotto dei limiti del livello %2: da %3 a %4 (esatto %5)</translation>
    </message>
    <message>
        <source>%1 is within the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 è entro i limiti del livello %2: da %3 a %4 (esatto %5)</translation>
    </message>
    <message>
        <source>%1 is above the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 è al di sopra dei limiti del livello %2: da %3 a %4 (esatto %5)</translation>
    </message>
    <message>
        <source>Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5</source>
        <translation>Ranking: le linee %1 e %2 delle boe guida sono %3 fuori simmetria rispetto a %4, ammesso %5</translation>
    </message>
    <message>
        <source>Ranking: %1 from the line %2 of the guide buoys, allowed %3</source>
        <translation>Ranking: %1 dalla linea %2 delle boe guida, ammesso %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; non è una data e ora valida</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Il testo</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.</source>
        <translation>%1 contiene un byte NUL alla posizione %2; i %3 byte da lì in poi sono stati ignorati.</translation>
    </message>
    <message>
        <source>%1 does not end with a line end: it may have been cut short.</source>
        <translation>%1 non termina con un fine riga: potrebbe essere stato troncato.</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Trampolino</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Torrette</translation>
    </message>
    <message>
        <source>Guide buoys</source>
        <translation>Boe guida</translation>
    </message>
    <message>
        <source>Gate buoys</source>
        <translation>Boe di porta</translation>
    </message>
    <message>
        <source>Skier buoys</source>
        <translation>Boe dello sciatore</translation>
    </message>
    <message>
        <source>Jump box buoys</source>
        <translation>Boe del box di salto</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: è una cartella</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it cannot be opened</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: non può essere aperto</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: read error</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: errore di lettura</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: no file name given</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: nessun nome di file indicato</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the folder &quot;%2&quot; does not exist</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: la cartella &quot;%2&quot; non esiste</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: &quot;%2&quot; is not a folder</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: &quot;%2&quot; non è una cartella</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a folder</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: è una cartella</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the file is read-only</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: il file è di sola lettura</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: cannot create a temporary file in &quot;%2&quot;: %3</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: impossibile creare un file temporaneo in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the disk takes no more data</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: il disco non accetta altri dati</translation>
    </message>
    <message>
        <source>No free name for a copy of &quot;%1&quot; in its folder.</source>
        <translation>Nessun nome libero per una copia di &quot;%1&quot; nella sua cartella.</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a link to &quot;%2&quot;, which does not exist</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: è un collegamento a &quot;%2&quot;, che non esiste</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2. The file as it was is kept in &quot;%3&quot;</source>
        <translation>Impossibile salvare il file &quot;%1&quot;: %2. Il file com&apos;era è conservato in &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>Il file non contiene testo.</translation>
    </message>
    <message>
        <source>Its first line is no header of at least four column names separated by &quot;;&quot; or &quot;,&quot;.</source>
        <translation>La sua prima riga non è un&apos;intestazione di almeno quattro nomi di colonna separati da &quot;;&quot; o &quot;,&quot;.</translation>
    </message>
    <message>
        <source>Its header has no &quot;Name&quot; or &quot;Buoy&quot; column.</source>
        <translation>La sua intestazione non ha una colonna &quot;Name&quot; o &quot;Buoy&quot;.</translation>
    </message>
    <message>
        <source>Its header names no readings: &quot;Station1&quot; to &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; and &quot;Y&quot;, or &quot;Latitude&quot; and &quot;Longitude&quot;.</source>
        <translation>La sua intestazione non nomina letture: da &quot;Station1&quot; a &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; e &quot;Y&quot;, oppure &quot;Latitude&quot; e &quot;Longitude&quot;.</translation>
    </message>
    <message>
        <source>None of its lines names a point of this course.</source>
        <translation>Nessuna delle sue righe nomina un punto di questo campo.</translation>
    </message>
    <message>
        <source>Read as %1: the text after &apos;%2&apos; was ignored</source>
        <translation>Letto come %1: il testo dopo &apos;%2&apos; è stato ignorato</translation>
    </message>
    <message>
        <source>Read as %1: the text before &apos;%2&apos; was ignored</source>
        <translation>Letto come %1: il testo prima di &apos;%2&apos; è stato ignorato</translation>
    </message>
    <message>
        <source>Read as %1: the text around &apos;%2&apos; was ignored</source>
        <translation>Letto come %1: il testo attorno a &apos;%2&apos; è stato ignorato</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for a survey value: read as no value</source>
        <translation>&apos;%1&apos; è troppo grande per un valore del rilievo: letto come nessun valore</translation>
    </message>
    <message>
        <source>Buoy diameter %1 cm: expected from %2 to %3 cm</source>
        <translation>Diametro della boa %1 cm: atteso da %2 a %3 cm</translation>
    </message>
    <message>
        <source>Sight height %1 cm: expected from %2 to %3 cm</source>
        <translation>Altezza di mira %1 cm: attesa da %2 a %3 cm</translation>
    </message>
    <message>
        <source>Height %1 m: expected from %2 to %3 m</source>
        <translation>Altezza %1 m: attesa da %2 a %3 m</translation>
    </message>
    <message>
        <source>Height of the camera or tower above the water, in metres</source>
        <translation>Altezza della telecamera o della torretta sopra l&apos;acqua, in metri</translation>
    </message>
    <message>
        <source>Every point lies more than 1 km from the instrument&apos;s position (%1; %2): the buoy radius is added away from it. Is the instrument&apos;s position missing?</source>
        <translation>Tutti i punti distano più di 1 km dalla posizione dello strumento (%1; %2): il raggio della boa si aggiunge in direzione opposta a tale posizione. Manca la posizione dello strumento?</translation>
    </message>
    <message>
        <source>%1 points imported: %2</source>
        <translation>%1 punti importati: %2</translation>
    </message>
    <message>
        <source>Readings cleared, taken in another survey mode: %1</source>
        <translation>Letture cancellate, rilevate in un&apos;altra modalità di rilievo: %1</translation>
    </message>
    <message>
        <source>Not in the file, left unchanged: %1</source>
        <translation>Non presenti nel file, lasciati invariati: %1</translation>
    </message>
    <message>
        <source>%1 is named on lines %2: line %3 was imported</source>
        <translation>%1 compare nelle righe %2: è stata importata la riga %3</translation>
    </message>
    <message>
        <source>Line %1 skipped: no point of this course is named &apos;%2&apos;</source>
        <translation>Riga %1 saltata: nessun punto di questo campo si chiama &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2 fields where the header has %3</source>
        <translation>Riga %1 saltata: %2 campi dove l&apos;intestazione ne ha %3</translation>
    </message>
    <message>
        <source>The date must have the format dd/mm/yyyy.</source>
        <translation>La data deve avere il formato gg/mm/aaaa.</translation>
    </message>
    <message>
        <source>This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and cannot be edited.</source>
        <translation>Questo dossier ha %1 righe, meno delle %2 di un modulo completo: è mostrato come memorizzato e non può essere modificato.</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Livello di omologazione</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Modalità di calcolo</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modalità di omologazione</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unità angolare</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Asse X:</translation>
    </message>
    <message>
        <source>Checks not met</source>
        <translation>Verifiche non soddisfatte</translation>
    </message>
    <message>
        <source>All checks met.</source>
        <translation>Tutte le verifiche sono soddisfatte.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>outside its limits</source>
        <translation>fuori dai limiti</translation>
    </message>
    <message>
        <source>allowed %1 to %2</source>
        <translation>ammesso da %1 a %2</translation>
    </message>
    <message>
        <source>allowed %1 to %2 (nominal %3)</source>
        <translation>ammesso da %1 a %2 (nominale %3)</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>al massimo %1</translation>
    </message>
    <message>
        <source>at most %1, right and left heights at most %2 apart</source>
        <translation>al massimo %1, con una differenza massima di %2 tra le altezze destra e sinistra</translation>
    </message>
    <message>
        <source>allowed %1 to %2, the two sides at most %3 apart</source>
        <translation>ammesso da %1 a %2, con una differenza massima di %3 tra i due lati</translation>
    </message>
    <message>
        <source>within 0.5 m of half the length to the 7.00 m line</source>
        <translation>entro 0.5 m dalla metà della lunghezza fino alla linea dei 7.00 m</translation>
    </message>
    <message>
        <source>Ramp %1, right side, height</source>
        <translation>Trampolino %1, lato destro, altezza</translation>
    </message>
    <message>
        <source>Ramp %1, right side, length</source>
        <translation>Trampolino %1, lato destro, lunghezza</translation>
    </message>
    <message>
        <source>Ramp %1, right side, ratio</source>
        <translation>Trampolino %1, lato destro, rapporto</translation>
    </message>
    <message>
        <source>Ramp %1, left side, height</source>
        <translation>Trampolino %1, lato sinistro, altezza</translation>
    </message>
    <message>
        <source>Ramp %1, left side, length</source>
        <translation>Trampolino %1, lato sinistro, lunghezza</translation>
    </message>
    <message>
        <source>Ramp %1, left side, ratio</source>
        <translation>Trampolino %1, lato sinistro, rapporto</translation>
    </message>
</context>
<context>
    <name>zandavo::CorrectionsPrint</name>
    <message>
        <source>Corrections</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Moves that bring each point to its exact place (metres); along: towards the axis end, across: towards the boat path.</source>
        <translation>Spostamenti alla posizione esatta (m); longit.: verso la fine dell&apos;asse, trasv.: verso la traiettoria della barca.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Longit.</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Trasv.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Bearing °</source>
        <translation>Azimut °</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Misure corrette</translation>
    </message>
    <message>
        <source>Every point is at its exact place.</source>
        <translation>Tutti i punti sono nella loro posizione esatta.</translation>
    </message>
    <message>
        <source>Setting-out sheet</source>
        <translation>Scheda di tracciamento</translation>
    </message>
    <message>
        <source>Horizontal angles (%1) and horizontal distances (m) to the exact places.</source>
        <translation>Angoli orizzontali (%1) e distanze orizzontali (m) verso le posizioni esatte.</translation>
    </message>
    <message>
        <source>Station %1 at X %2, Y %3</source>
        <translation>Stazione %1 in X %2, Y %3</translation>
    </message>
    <message>
        <source>: zero direction as in the survey</source>
        <translation>: direzione zero come nel rilievo</translation>
    </message>
    <message>
        <source>: sight station %1 and set the reading to %2</source>
        <translation>: collimare la stazione %1 e impostare la lettura a %2</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Angolo St%1</translation>
    </message>
    <message>
        <source>St%1 distance</source>
        <translation>Distanza St%1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Drift of every point in the course&apos;s axes (metres), then the verdicts that changed.</source>
        <translation>Deriva di ogni punto negli assi del campo (metri), poi gli esiti che sono cambiati.</translation>
    </message>
    <message>
        <source>X before</source>
        <translation>X prima</translation>
    </message>
    <message>
        <source>Y before</source>
        <translation>Y prima</translation>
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
        <translation>non verificato</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>failed (severity %1)</source>
        <translation>non conforme (gravità %1)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Verdict before</source>
        <translation>Esito prima</translation>
    </message>
    <message>
        <source>Verdict after</source>
        <translation>Esito dopo</translation>
    </message>
    <message>
        <source>No verdict changed.</source>
        <translation>Nessun esito è cambiato.</translation>
    </message>
</context>
<context>
    <name>zandavo::OfficialsPrint</name>
    <message>
        <source>Position</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Official name</source>
        <translation>Nome dell&apos;ufficiale</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Nazione</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>License/Id</source>
        <translation>Tessera/Id</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>CHIEF JUDGE and OFFICIALS REPORT</source>
        <translation>RAPPORTO DEL GIUDICE CAPO E DEGLI UFFICIALI DI GARA</translation>
    </message>
    <message>
        <source>Chief Judge and panel Officials to subscribe:</source>
        <translation>Firma del giudice capo e degli ufficiali della giuria:</translation>
    </message>
    <message>
        <source>&quot;I certify compliance with all IWWF and E&amp;A Rules governing the competition.</source>
        <translation>«Certifico il rispetto di tutte le regole IWWF ed E&amp;A che disciplinano la gara.</translation>
    </message>
    <message>
        <source>I am satisfied with the conduct of the event.&quot;</source>
        <translation>Sono soddisfatto dello svolgimento della manifestazione.»</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>zandavo::RopeTablesPrint</name>
    <message>
        <source>Ropes</source>
        <translation>Corde</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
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
        <source>Rope deviations</source>
        <translation>Scostamenti delle corde</translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation>Altezza A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Altezza B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Altezza C :</translation>
    </message>
</context>
<context>
    <name>zandavo::SurveyPrint</name>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Data e ora del rilievo</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanze</translation>
    </message>
    <message>
        <source>%1 of %2 measures within tolerance</source>
        <translation>%1 misure su %2 entro la tolleranza</translation>
    </message>
    <message>
        <source>; %1 outside:</source>
        <translation>; %1 fuori:</translation>
    </message>
    <message>
        <source>Key: XX beside a measure: outside its limits; grey row: outside, of severity 1 (orange on screen); black row: outside, of severity 2 (yellow on screen). XX beside a circle: error circle above 0.10 m. A bar under a reading: 0.5 mm for every change after the first. Lengths in metres; angles in degrees (°) unless the column says otherwise.</source>
        <translation>Legenda: XX accanto a una misura: fuori dai limiti; riga grigia: fuori, di gravità 1 (arancione a schermo); riga nera: fuori, di gravità 2 (gialla a schermo). XX accanto a un cerchio: cerchio d&apos;errore superiore a 0.10 m. Una barra sotto una lettura: 0.5 mm per ogni modifica dopo la prima. Lunghezze in metri; angoli in gradi (°) salvo diversa indicazione della colonna.</translation>
    </message>
    <message>
        <source>Jump direction: %1</source>
        <translation>Direzione del salto: %1</translation>
    </message>
    <message>
        <source>Cable direction: %1</source>
        <translation>Senso del cavo: %1</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance: %1</source>
        <translation>Aggiungi il raggio della boa alla distanza polare: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Options: %1</source>
        <translation>Opzioni: %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commenti: %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TAboutBox</name>
    <message>
        <source>Copyright © Vantrel. All rights reserved.</source>
        <translation>Copyright © Vantrel. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zandavo::TAssistantCommands</name>
    <message>
        <source>S&amp;tart assistant...</source>
        <translation>Assistente di a&amp;vvio...</translation>
    </message>
    <message>
        <source>Show the start assistant</source>
        <translation>Mostra l&apos;assistente di avvio</translation>
    </message>
    <message>
        <source>&amp;New file assistant...</source>
        <translation>Assistente &amp;nuovo file...</translation>
    </message>
    <message>
        <source>Create a new homologation file with the assistant</source>
        <translation>Crea un nuovo file di omologazione con l&apos;assistente</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <source>Check online if an update is available</source>
        <translation>Verifica online se è disponibile un aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Mail to ...</source>
        <translation>Invia per &amp;posta a ...</translation>
    </message>
    <message>
        <source>Mail this file to someone</source>
        <translation>Invia questo file per posta a qualcuno</translation>
    </message>
    <message>
        <source>Mail to &amp;IWWF ...</source>
        <translation>Invia a &amp;IWWF ...</translation>
    </message>
    <message>
        <source>Mail this file to IWWF</source>
        <translation>Invia questo file alla IWWF</translation>
    </message>
    <message>
        <source>Mail to &amp;E&amp;&amp;A ...</source>
        <translation>Invia a &amp;E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to E&amp;A conf. ...</source>
        <translation>Invia questo file alla conf. E&amp;A ...</translation>
    </message>
    <message>
        <source>Mail to IWWF &amp;and E&amp;&amp;A ...</source>
        <translation>In&amp;via a IWWF ed E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to both IWWF and E&amp;A</source>
        <translation>Invia questo file sia alla IWWF sia a E&amp;A</translation>
    </message>
    <message>
        <source>&amp;Mail this file to</source>
        <translation>&amp;Invia questo file a</translation>
    </message>
    <message>
        <source>This file has never been saved. Save it before mailing it.</source>
        <translation>Questo file non è mai stato salvato. Salvalo prima di inviarlo.</translation>
    </message>
    <message>
        <source>Homologation Dossier %1</source>
        <translation>Dossier di omologazione %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TCorrectionsModel</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Along (m)</source>
        <translation>Longitudinale (m)</translation>
    </message>
    <message>
        <source>Across (m)</source>
        <translation>Trasversale (m)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distanza (m)</translation>
    </message>
    <message>
        <source>Bearing (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Misure corrette</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Cosa fare</translation>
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
File non trovato.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program (process %2).<byte value="xd"/>
<byte value="xd"/>
Changes saved from two windows overwrite each other.</source>
        <translation>%1 è aperto in un&apos;altra finestra di questo programma (processo %2).<byte value="xd"/>
<byte value="xd"/>
Le modifiche salvate da due finestre si sovrascrivono a vicenda.</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Passa a quella finestra</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Apri in &amp;sola lettura</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>Apri &amp;comunque</translation>
    </message>
    <message>
        <source>That window does not answer.</source>
        <translation>Quella finestra non risponde.</translation>
    </message>
    <message>
        <source> (recovered).hom</source>
        <translation> (recuperato).hom</translation>
    </message>
    <message>
        <source>The recovered copy was not written completely: part of your changes may be missing.<byte value="xd"/>
<byte value="xd"/>
Saving over %1 will ask whether to keep a copy of it.</source>
        <translation>La copia recuperata non è stata scritta completamente: parte delle modifiche potrebbe mancare.<byte value="xd"/>
<byte value="xd"/>
Salvando sopra %1 verrà chiesto se conservarne una copia.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was not read completely: saving over it will ask whether to keep a copy of the original.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Il file non è stato letto completamente: salvando sopra di esso verrà chiesto se conservare una copia dell&apos;originale.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has been modified.<byte value="xd"/>
<byte value="xd"/>
Do you want to save the modifications ?</source>
        <translation>Il file &apos;%1&apos; è stato modificato.<byte value="xd"/>
<byte value="xd"/>
Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 è stato modificato da un altro programma dopo la sua apertura.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>%1 was not read completely. Saving will replace it with what was read. Keep a copy of the original?</source>
        <translation>%1 non è stato letto completamente. Il salvataggio lo sostituirà con ciò che è stato letto. Conservare una copia dell&apos;originale?</translation>
    </message>
    <message>
        <source>The original was kept as %1.</source>
        <translation>L&apos;originale è stato conservato come %1.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program too.</source>
        <translation>%1 è aperto anche in un&apos;altra finestra di questo programma.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>File di omologazione (*.hom)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Reload it?</source>
        <translation>%1 è stato modificato da un altro programma dopo la sua apertura. Ricaricarlo?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Mantieni questa versione</translation>
    </message>
</context>
<context>
    <name>zandavo::TEditHistory</name>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>Modifica di &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormAudioSlalomRopes</name>
    <message>
        <source>maximum 1,04 m</source>
        <translation>massimo 1,04 m</translation>
    </message>
    <message>
        <source>exact 1,01 m</source>
        <translation>esatto 1,01 m</translation>
    </message>
    <message>
        <source>minimum 0,98 m</source>
        <translation>minimo 0,98 m</translation>
    </message>
    <message>
        <source>rope length 1,825 m</source>
        <translation>lunghezza della corda 1,825 m</translation>
    </message>
    <message>
        <source>Audi Slalom Ropes</source>
        <translation>Corde dello slalom audio</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Corde</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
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
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Audio slalom rope deviations</source>
        <translation>Scostamenti delle corde dello slalom audio</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormBuoyDiam</name>
    <message>
        <source>Buoy diameter</source>
        <translation>Diametro della boa</translation>
    </message>
    <message>
        <source> Shape </source>
        <translation> Forma </translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation>Boa sferica</translation>
    </message>
    <message>
        <source>Cylindrical buoy</source>
        <translation>Boa cilindrica</translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation>Diametro :</translation>
    </message>
    <message>
        <source>Sighting height :</source>
        <translation>Altezza di mira :</translation>
    </message>
    <message>
        <source>(above water)</source>
        <translation>(sopra l&apos;acqua)</translation>
    </message>
    <message>
        <source>Radius at sighting height :</source>
        <translation>Raggio all&apos;altezza di mira :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>Check for update...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <source>Check online if an update is available.
You have to allow Zandavo to access internet.</source>
        <translation>Verifica online se è disponibile un aggiornamento.
Devi consentire a Zandavo di accedere a Internet.</translation>
    </message>
    <message>
        <source>check for update on programm start</source>
        <translation>verifica aggiornamenti all&apos;avvio del programma</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>What&apos;s new...</source>
        <translation>Novità...</translation>
    </message>
    <message>
        <source>Zandavo download page...</source>
        <translation>Pagina di download di Zandavo...</translation>
    </message>
    <message>
        <source>Your version :</source>
        <translation>Versione attuale :</translation>
    </message>
    <message>
        <source>Latest version :</source>
        <translation>Ultima versione :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Download update...</source>
        <translation>Scarica l&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Install update...</source>
        <translation>Installa l&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error: version information not available.</source>
        <translation>Errore: informazioni sulla versione non disponibili.</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>Hai già l&apos;ultima versione.</translation>
    </message>
    <message>
        <source>The update server gives an installer name that cannot be used: %1</source>
        <translation>Il server degli aggiornamenti indica un nome di programma di installazione non utilizzabile: %1</translation>
    </message>
    <message>
        <source>downloading update %1 ...</source>
        <translation>download dell&apos;aggiornamento %1 ...</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connessione interrotta su richiesta</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Do you want to exit Zandavo and install update %1 ?</source>
        <translation>Vuoi uscire da Zandavo e installare l&apos;aggiornamento %1?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCorrections</name>
    <message>
        <source>Fixing the course</source>
        <translation>Correzione del campo</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Setting-out</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Save pages as PDF...</source>
        <translation>Salva pagine come PDF...</translation>
    </message>
    <message>
        <source>Save pages as PDF</source>
        <translation>Salva pagine come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Moves in metres that bring each point to its exact place: along the axis towards its end, across towards the boat path. Coloured rows are needed for a failing measure.</source>
        <translation>Spostamenti in metri che portano ogni punto nella sua posizione esatta: lungo l&apos;asse verso la sua fine, trasversalmente verso la traiettoria della barca. Le righe colorate servono per una misura non conforme.</translation>
    </message>
    <message>
        <source>Earlier survey:</source>
        <translation>Rilievo precedente:</translation>
    </message>
    <message>
        <source>Setting-out angles need a survey from stations or a polar survey.</source>
        <translation>Gli angoli di tracciamento richiedono un rilievo da stazioni o un rilievo polare.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>St%1: sight St%2 and set %3</source>
        <translation>St%1: collimare St%2 e impostare %3</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Angolo St%1</translation>
    </message>
    <message>
        <source>St%1 distance (m)</source>
        <translation>Distanza St%1 (m)</translation>
    </message>
    <message>
        <source>Angles in %1 to the exact places. %2</source>
        <translation>Angoli in %1 verso le posizioni esatte. %2</translation>
    </message>
    <message>
        <source>Point / measure</source>
        <translation>Punto / misura</translation>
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
        <translation>Distanza (m)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non conforme</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDossier2026</name>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Gara</translation>
    </message>
    <message>
        <source>&amp;Boat checklist</source>
        <translation>Controlli &amp;barca</translation>
    </message>
    <message>
        <source>&amp;Slalom checklist</source>
        <translation>Controlli &amp;slalom</translation>
    </message>
    <message>
        <source>&amp;Tricks checkList</source>
        <translation>Controlli &amp;figure</translation>
    </message>
    <message>
        <source>&amp;Jump checklist</source>
        <translation>Controlli sal&amp;to</translation>
    </message>
    <message>
        <source>Jump setup</source>
        <translation>Impostazione del salto</translation>
    </message>
    <message>
        <source>Checklist &amp;1</source>
        <translation>Controlli &amp;1</translation>
    </message>
    <message>
        <source>Checklist &amp;2</source>
        <translation>Controlli &amp;2</translation>
    </message>
    <message>
        <source>Checklist &amp;3</source>
        <translation>Controlli &amp;3</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>&amp;Controlli</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Salto</translation>
    </message>
    <message>
        <source>&amp;Measurement</source>
        <translation>&amp;Misurazione</translation>
    </message>
    <message>
        <source>&amp;Ramp setting</source>
        <translation>Regolazione &amp;trampolino</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>&amp;Osservazioni</translation>
    </message>
    <message>
        <source>&amp;Notice</source>
        <translation>A&amp;vviso</translation>
    </message>
    <message>
        <source>&amp;Dossier</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;&lt; Previous</source>
        <translation>&amp;&lt; Precedente</translation>
    </message>
    <message>
        <source>Next &amp;&gt;</source>
        <translation>Successivo &amp;&gt;</translation>
    </message>
    <message>
        <source>If checked and any variation to the rules put an X and explain in &quot;Remarks&quot; section.
If checked and all according to rules put OK. Not applicable is NA.</source>
        <translation>Se verificato e c&apos;è una variazione rispetto alle regole, metti una X e spiegala nella sezione &quot;Osservazioni&quot;.
Se verificato e tutto è conforme alle regole, metti OK. Non applicabile è NA.</translation>
    </message>
    <message>
        <source>Jump ramp measurement</source>
        <translation>Misurazione del trampolino</translation>
    </message>
    <message>
        <source>Video Jump measurement setup</source>
        <translation>Impostazione della misurazione video del salto</translation>
    </message>
    <message>
        <source>Ramp setting</source>
        <translation>Regolazione del trampolino</translation>
    </message>
    <message>
        <source>Homologator&apos;s and Chief Judge recommendation to Tournament Council</source>
        <translation>Raccomandazione dell&apos;omologatore e del giudice capo al Consiglio del torneo</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Record,  L-Lista di ranking,  M-Lista di ranking limitata,  N-Normale (non valido per la lista),  F-Federale,  G-Regionale,  X-Non omologato</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Record,  L-Lista di ranking,  N-Normale (non valido per la lista),  F-Federale,  G-Regionale,  X-Non omologato</translation>
    </message>
    <message>
        <source>Ramp Setting Right side</source>
        <translation>Regolazione del trampolino, lato destro</translation>
    </message>
    <message>
        <source>Ramp Setting Left side</source>
        <translation>Regolazione del trampolino, lato sinistro</translation>
    </message>
    <message>
        <source>HOMOLOGATOR&apos;S REMARKS</source>
        <translation>OSSERVAZIONI DELL&apos;OMOLOGATORE</translation>
    </message>
    <message>
        <source>Remarks :</source>
        <translation>Osservazioni :</translation>
    </message>
    <message>
        <source>Print notice</source>
        <translation>Stampa avviso</translation>
    </message>
    <message>
        <source>Export notice to PDF...</source>
        <translation>Esporta avviso in PDF...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Carattere...</translation>
    </message>
    <message>
        <source>Export notice to PDF</source>
        <translation>Esporta avviso in PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>File Reading error: Invalid format
%1</source>
        <translation>Errore di lettura del file: formato non valido
%1</translation>
    </message>
    <message>
        <source>%1 - Homologation notice</source>
        <translation>%1 - Avviso di omologazione</translation>
    </message>
    <message>
        <source>The remarks</source>
        <translation>Le osservazioni</translation>
    </message>
    <message>
        <source>The dossier</source>
        <translation>Il dossier</translation>
    </message>
    <message>
        <source>Homologator&apos;s name and E-mail</source>
        <translation>Nome ed e-mail dell&apos;omologatore</translation>
    </message>
    <message>
        <source>Chief Judge&apos;s name and E-mail</source>
        <translation>Nome ed e-mail del giudice capo</translation>
    </message>
    <message>
        <source>Scorer&apos;s name and E-mail</source>
        <translation>Nome ed e-mail del calcolatore</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDraw</name>
    <message>
        <source>%1 - Schema</source>
        <translation>%1 - Schizzo</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormH</name>
    <message>
        <source>Next flagged measure</source>
        <translation>Misura segnalata successiva</translation>
    </message>
    <message>
        <source>Previous flagged measure</source>
        <translation>Misura segnalata precedente</translation>
    </message>
    <message>
        <source>Fixing the course...</source>
        <translation>Correzione del campo...</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Livello di omologazione</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Modalità di calcolo</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modalità di omologazione</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unità angolare</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Asse X:</translation>
    </message>
    <message>
        <source>Jump direction :</source>
        <translation>Direzione del salto :</translation>
    </message>
    <message>
        <source>Cable direction :</source>
        <translation>Senso del cavo :</translation>
    </message>
    <message>
        <source>Ropes/speeds...</source>
        <translation>Corde/velocità...</translation>
    </message>
    <message>
        <source>Ropes...</source>
        <translation>Corde...</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distanze</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Add buoy radius</source>
        <translation>Aggiungi il raggio della boa</translation>
    </message>
    <message>
        <source>check for prismless theodolite</source>
        <translation>selezionare per teodolite senza prisma</translation>
    </message>
    <message>
        <source>to polar distance</source>
        <translation>alla distanza polare</translation>
    </message>
    <message>
        <source>Instrument position (m)</source>
        <translation>Posizione dello strumento (m)</translation>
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
        <translation>Dove si trovava lo strumento, nel sistema delle coordinate: il raggio della boa si aggiunge allontanandosi da esso</translation>
    </message>
    <message>
        <source>Guide buoy diameter...</source>
        <translation>Diametro delle boe guida...</translation>
    </message>
    <message>
        <source>Slalom buoy diameter...</source>
        <translation>Diametro delle boe di slalom...</translation>
    </message>
    <message>
        <source>Jump box buoy diameter...</source>
        <translation>Diametro delle boe del box di salto...</translation>
    </message>
    <message>
        <source>Gate buoy diameter...</source>
        <translation>Diametro delle boe di porta...</translation>
    </message>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Data e ora del rilievo</translation>
    </message>
    <message>
        <source>Survey comments</source>
        <translation>Commenti del rilievo</translation>
    </message>
    <message>
        <source>in centimetres; a value below 1 is taken as metres (0.22 is 22 cm)</source>
        <translation>in centimetri; un valore inferiore a 1 è inteso in metri (0.22 è 22 cm)</translation>
    </message>
    <message>
        <source>Buoy diameter, %1</source>
        <translation>Diametro della boa, %1</translation>
    </message>
    <message>
        <source>Sight height: where the beam meets the buoy above the water, %1; on the rows of cameras and towers, their height above the water in metres</source>
        <translation>Altezza di mira: dove la collimazione colpisce la boa sopra l&apos;acqua, %1; nelle righe di telecamere e torrette, la loro altezza sopra l&apos;acqua in metri</translation>
    </message>
    <message>
        <source>%1

Points cannot be imported into meter tables.</source>
        <translation>%1

Non è possibile importare punti nelle tabelle metriche.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Impossibile leggere il file: %2</translation>
    </message>
    <message>
        <source>%1

The points of this file cannot be imported. %2</source>
        <translation>%1

Impossibile importare i punti di questo file. %2</translation>
    </message>
    <message>
        <source>%1

These points are named on more than one line: %2.

Yes imports the first line of each, No the last one.</source>
        <translation>%1

Questi punti compaiono in più di una riga: %2.

Sì importa la prima riga di ciascuno, No l&apos;ultima.</translation>
    </message>
    <message>
        <source>The points table</source>
        <translation>La tabella dei punti</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 holds a reading already. Replace it with the reading received?</source>
        <translation>%1 ha già una lettura. Sostituirla con la lettura ricevuta?</translation>
    </message>
    <message>
        <source>A comment line is too long to edit here: it is shown cut and kept unchanged.</source>
        <translation>Una riga di commento è troppo lunga per essere modificata qui: è mostrata troncata e conservata invariata.</translation>
    </message>
    <message>
        <source>1 cell was not read whole: it is marked.</source>
        <translation>1 cella non è stata letta per intero: è evidenziata.</translation>
    </message>
    <message>
        <source>%1 cells were not read whole: they are marked.</source>
        <translation>%1 celle non sono state lette per intero: sono evidenziate.</translation>
    </message>
    <message>
        <source>The pasted text is wider than the columns shown: some of its values would go into hidden columns (%1). Paste anyway?</source>
        <translation>Il testo incollato è più largo delle colonne visibili: alcuni suoi valori finirebbero in colonne nascoste (%1). Incollare comunque?</translation>
    </message>
    <message>
        <source>The survey comments</source>
        <translation>I commenti del rilievo</translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation>Omologazione</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormJury</name>
    <message>
        <source>Official list - Waterski</source>
        <translation>Lista ufficiali - Sci nautico</translation>
    </message>
    <message>
        <source>Official list - Disabled</source>
        <translation>Lista ufficiali - Disabili</translation>
    </message>
    <message>
        <source>Official list - Cableski</source>
        <translation>Lista ufficiali - Cableski</translation>
    </message>
    <message>
        <source>Official list - Barefoot</source>
        <translation>Lista ufficiali - Piedi nudi</translation>
    </message>
    <message>
        <source>Search officials in world wide database</source>
        <translation>Cerca ufficiali nel database mondiale</translation>
    </message>
    <message>
        <source>The officials list</source>
        <translation>La lista ufficiali</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormNote</name>
    <message>
        <source>The note</source>
        <translation>La nota</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormSerialReading</name>
    <message>
        <source>Press start to read angles from theodolite.
Leave this window open, and click on the line (or cell) 
where you want the reading to be.

Press &apos;send&apos; on your theodolite to send reading on the selected line.</source>
        <translation>Premi Avvia per leggere gli angoli dal teodolite.
Lascia aperta questa finestra e fai clic sulla riga (o cella) 
in cui vuoi inserire la lettura.

Premi &apos;send&apos; sul teodolite per inviare la lettura alla riga selezionata.</translation>
    </message>
    <message>
        <source>Serial port reading</source>
        <translation>Lettura da porta seriale</translation>
    </message>
    <message>
        <source>Edit .theo file</source>
        <translation>Modifica il file .theo</translation>
    </message>
    <message>
        <source>Refresh COM port list</source>
        <translation>Aggiorna l&apos;elenco delle porte COM</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Apri in Esplora risorse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Next row after each reading</source>
        <translation>Riga successiva dopo ogni lettura</translation>
    </message>
    <message>
        <source>After a reading, the next one goes to the row below</source>
        <translation>Dopo una lettura, la successiva va nella riga sotto</translation>
    </message>
    <message>
        <source>Save received data...</source>
        <translation>Salva i dati ricevuti...</translation>
    </message>
    <message>
        <source>Theodolite :</source>
        <translation>Teodolite :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta :</translation>
    </message>
    <message>
        <source>Received data :</source>
        <translation>Dati ricevuti :</translation>
    </message>
    <message>
        <source>No theodolite selected.</source>
        <translation>Nessun teodolite selezionato.</translation>
    </message>
    <message>
        <source>Theodolite configuration file not found.</source>
        <translation>File di configurazione del teodolite non trovato.</translation>
    </message>
    <message>
        <source>The theodolite configuration gives neither an end text (End) nor a record length (Length) in its [Data] section, so no reading can be cut from the data received.</source>
        <translation>La configurazione del teodolite non indica né un testo finale (End) né una lunghezza di record (Length) nella sua sezione [Data], quindi nessuna lettura può essere estratta dai dati ricevuti.</translation>
    </message>
    <message>
        <source>No response from theodolite</source>
        <translation>Nessuna risposta dal teodolite</translation>
    </message>
    <message>
        <source>Receiving data from &apos;%1&apos; at %2 bps :</source>
        <translation>Ricezione dati da &apos;%1&apos; a %2 bps :</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) ignored</source>
        <translation>
            <numerusform>%n record ignorato</numerusform>
            <numerusform>%n record ignorati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not placed</source>
        <translation>%1: non collocato</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>The theodolite configuration file &apos;%1&apos; cannot be copied to &apos;%2&apos;.</source>
        <translation>Impossibile copiare il file di configurazione del teodolite &apos;%1&apos; in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;.</source>
        <translation>Impossibile aprire &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Save received data</source>
        <translation>Salva i dati ricevuti</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>The received data</source>
        <translation>I dati ricevuti</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Impossibile salvare &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>Do you want to close the communication with the theodolite ?</source>
        <translation>Vuoi chiudere la comunicazione con il teodolite?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormStart</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;What&apos;s new...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Novità...&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Files recently used</source>
        <translation>File usati di recente</translation>
    </message>
    <message>
        <source>or create a new homologation file</source>
        <translation>o crea un nuovo file di omologazione</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Verifica aggiornamenti in corso...</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>La tua versione è aggiornata.</translation>
    </message>
    <message>
        <source>New version %1 is available.</source>
        <translation>È disponibile la nuova versione %1.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Scarica...</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormTsk</name>
    <message>
        <source>Height A :</source>
        <translation>Altezza A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Altezza B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Altezza C :</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Axe1-Axe2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Salto C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Salto C3-C4</translation>
    </message>
    <message>
        <source>Distances :</source>
        <translation>Distanze :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The ropes and speeds</source>
        <translation>Le corde e le velocità</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>New homologation file assistant</source>
        <translation>Assistente nuovo file di omologazione</translation>
    </message>
    <message>
        <source>Waterski classic</source>
        <translation>Sci nautico classico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabili</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Cableski</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Piedi nudi</translation>
    </message>
    <message>
        <source>Homologation dossier &amp;&amp; official list</source>
        <translation>Dossier di omologazione e lista ufficiali</translation>
    </message>
    <message>
        <source>Slalom course</source>
        <translation>Campo di slalom</translation>
    </message>
    <message>
        <source>8 buoys slalom course</source>
        <translation>Campo di slalom a 8 boe</translation>
    </message>
    <message>
        <source>Trick course</source>
        <translation>Campo di figure</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Campo di salto</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polare</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 stazioni</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stazioni 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stazioni 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stazioni 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordinate X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordinate GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Gradi centesimali</translation>
    </message>
    <message>
        <source>Decimal Degres</source>
        <translation>Gradi decimali</translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation>Gradi min sec</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Ranking List</source>
        <translation>Lista di ranking</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance</source>
        <translation>Aggiungi il raggio della boa alla distanza polare</translation>
    </message>
    <message>
        <source>check it for prismless theodolite</source>
        <translation>selezionalo per teodolite senza prisma</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modalità di omologazione</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unità angolare</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Livello di omologazione</translation>
    </message>
    <message>
        <source>Disciplines</source>
        <translation>Discipline</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Precedente</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Successivo &gt;</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Crea file</translation>
    </message>
    <message>
        <source>4 buoys slalom course</source>
        <translation>Campo di slalom a 4 boe</translation>
    </message>
</context>
<context>
    <name>zandavo::THelpWindow</name>
    <message>
        <source>Zandavo - User guide</source>
        <translation>Zandavo - Guida utente</translation>
    </message>
</context>
<context>
    <name>zandavo::THttpClient</name>
    <message>
        <source>The update address %1 is refused: only https:// addresses are used.</source>
        <translation>L&apos;indirizzo di aggiornamento %1 è rifiutato: si usano solo indirizzi https://.</translation>
    </message>
</context>
<context>
    <name>zandavo::TImportReadingsDialog</name>
    <message>
        <source>Import readings</source>
        <translation>Importa letture</translation>
    </message>
    <message>
        <source>%1: %2, set-ups: %3, sightings: %4</source>
        <translation>%1: %2, stazionamenti: %3, collimazioni: %4</translation>
    </message>
    <message>
        <source>Set-ups of the file and the station each one was:</source>
        <translation>Stazionamenti del file e la stazione a cui corrisponde ciascuno:</translation>
    </message>
    <message>
        <source>Point ids that name no point of the course:</source>
        <translation>Identificativi che non nominano alcun punto del campo:</translation>
    </message>
    <message>
        <source>First sighting</source>
        <translation>Prima collimazione</translation>
    </message>
    <message>
        <source>Last sighting</source>
        <translation>Ultima collimazione</translation>
    </message>
    <message>
        <source>Mean (angles averaged on the circle)</source>
        <translation>Media (angoli mediati sul cerchio)</translation>
    </message>
    <message>
        <source>Point sighted more than once:</source>
        <translation>Punto collimato più di una volta:</translation>
    </message>
    <message>
        <source>Readings to write</source>
        <translation>Letture da scrivere</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Sostituisce</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Lines not used</source>
        <translation>Righe non usate</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Stazionamento</translation>
    </message>
    <message>
        <source>Sightings</source>
        <translation>Collimazioni</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importato</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Stazione %1</translation>
    </message>
    <message>
        <source>Id in the file</source>
        <translation>Id nel file</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Distance %1</source>
        <translation>Distanza %1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>From station %1</source>
        <translation>Dalla stazione %1</translation>
    </message>
    <message>
        <source>Readings to write: %1, from %2 sightings. Lines of the file not used: %3.</source>
        <translation>Letture da scrivere: %1, da %2 collimazioni. Righe del file non usate: %3.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLanguageMenu</name>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>The language will change when Zandavo is started again.</source>
        <translation>La lingua cambierà al prossimo avvio di Zandavo.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLargeNoteView</name>
    <message>
        <source>%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its first %4. It is saved and printed whole.</source>
        <translation>%1 contiene %2, più di quanto accetti un editor (%3): è mostrato in sola lettura come memorizzato, i suoi primi %4. Viene salvato e stampato per intero.</translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>New element</source>
        <translation>Nuovo elemento</translation>
    </message>
    <message>
        <source>Only one %1 is allowed.</source>
        <translation>Ne è consentito solo uno: %1.</translation>
    </message>
    <message>
        <source>Do you want to duplicate &apos;%1&apos; ?</source>
        <translation>Vuoi duplicare &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Duplicate element</source>
        <translation>Duplica elemento</translation>
    </message>
    <message>
        <source>The pasted element</source>
        <translation>L&apos;elemento incollato</translation>
    </message>
    <message>
        <source>Paste element</source>
        <translation>Incolla elemento</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;%1&apos; from the dossier ?</source>
        <translation>Vuoi rimuovere &apos;%1&apos; dal dossier?</translation>
    </message>
    <message>
        <source>Do you want to remove %1 elements from the dossier ?</source>
        <translation>Vuoi rimuovere %1 elementi dal dossier?</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>The name of an element cannot contain a line break.</source>
        <translation>Il nome di un elemento non può contenere un a capo.</translation>
    </message>
    <message>
        <source>The name of an element cannot be empty.</source>
        <translation>Il nome di un elemento non può essere vuoto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an element: the homologation file uses it for its own settings.</source>
        <translation>&apos;%1&apos; non può essere il nome di un elemento: il file di omologazione lo usa per le proprie impostazioni.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Il nome</translation>
    </message>
    <message>
        <source>Display options of the element list</source>
        <translation>Opzioni di visualizzazione dell&apos;elenco elementi</translation>
    </message>
    <message>
        <source>Click to show an element</source>
        <translation>Fai clic per mostrare un elemento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>E&amp;lemento</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>New &amp;empty file...</source>
        <translation>Nuovo file &amp;vuoto...</translation>
    </message>
    <message>
        <source>Create a new homologation file</source>
        <translation>Crea un nuovo file di omologazione</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open a homologation file</source>
        <translation>Apri un file di omologazione</translation>
    </message>
    <message>
        <source>Open recent file</source>
        <translation>Apri file recente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the current homologation file</source>
        <translation>Chiudi il file di omologazione corrente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save current homologation file</source>
        <translation>Salva il file di omologazione corrente</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Save current homologation file to another datafile</source>
        <translation>Salva il file di omologazione corrente in un altro file</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print &amp;element</source>
        <translation>Stampa &amp;elemento</translation>
    </message>
    <message>
        <source>Print element</source>
        <translation>Stampa elemento</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Print &amp;element...</source>
        <translation>Stam&amp;pa elemento...</translation>
    </message>
    <message>
        <source>Print current element</source>
        <translation>Stampa l&apos;elemento corrente</translation>
    </message>
    <message>
        <source>Print s&amp;ketch...</source>
        <translation>Stampa &amp;schizzo...</translation>
    </message>
    <message>
        <source>Print sketch only</source>
        <translation>Stampa solo lo schizzo</translation>
    </message>
    <message>
        <source>&amp;Print file...</source>
        <translation>Stampa &amp;file...</translation>
    </message>
    <message>
        <source>Print the complete homologation file</source>
        <translation>Stampa il file di omologazione completo</translation>
    </message>
    <message>
        <source>Print element to PDF...</source>
        <translation>Stampa elemento in PDF...</translation>
    </message>
    <message>
        <source>Print sketch to PDF...</source>
        <translation>Stampa schizzo in PDF...</translation>
    </message>
    <message>
        <source>Print file to PDF...</source>
        <translation>Stampa file in PDF...</translation>
    </message>
    <message>
        <source>Printer config&amp;uration...</source>
        <translation>Config&amp;urazione stampante...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Ripeti l&apos;ultima modifica annullata</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>&amp;Rename element</source>
        <translation>Ri&amp;nomina elemento</translation>
    </message>
    <message>
        <source>Rename current element</source>
        <translation>Rinomina l&apos;elemento corrente</translation>
    </message>
    <message>
        <source>&amp;New element</source>
        <translation>&amp;Nuovo elemento</translation>
    </message>
    <message>
        <source>Create a new element for this dossier</source>
        <translation>Crea un nuovo elemento per questo dossier</translation>
    </message>
    <message>
        <source>&amp;Waterski</source>
        <translation>&amp;Sci nautico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Disabili</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabili</translation>
    </message>
    <message>
        <source>&amp;Cableski</source>
        <translation>&amp;Cableski</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Cableski</translation>
    </message>
    <message>
        <source>&amp;Barefoot</source>
        <translation>&amp;Piedi nudi</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Piedi nudi</translation>
    </message>
    <message>
        <source>Waterski &amp;homologation dossier</source>
        <translation>Dossier di &amp;omologazione sci nautico</translation>
    </message>
    <message>
        <source>Add a new waterski classic dossier to the file</source>
        <translation>Aggiungi al file un nuovo dossier di sci nautico classico</translation>
    </message>
    <message>
        <source>Disabled homologation dossier</source>
        <translation>Dossier di omologazione disabili</translation>
    </message>
    <message>
        <source>Add a new disabled dossier to the file</source>
        <translation>Aggiungi al file un nuovo dossier disabili</translation>
    </message>
    <message>
        <source>Cableski homologation dossier</source>
        <translation>Dossier di omologazione cableski</translation>
    </message>
    <message>
        <source>Add a new cableski dossier to the file</source>
        <translation>Aggiungi al file un nuovo dossier cableski</translation>
    </message>
    <message>
        <source>&amp;Official List</source>
        <translation>&amp;Lista ufficiali</translation>
    </message>
    <message>
        <source>Add a waterski classic official list to the file</source>
        <translation>Aggiungi al file una lista ufficiali di sci nautico classico</translation>
    </message>
    <message>
        <source>Add a disabled official list to the file</source>
        <translation>Aggiungi al file una lista ufficiali disabili</translation>
    </message>
    <message>
        <source>Add a cableski official list to the file</source>
        <translation>Aggiungi al file una lista ufficiali cableski</translation>
    </message>
    <message>
        <source>Add a barefoot official list to the file</source>
        <translation>Aggiungi al file una lista ufficiali a piedi nudi</translation>
    </message>
    <message>
        <source>Waterski &amp;slalom course</source>
        <translation>Campo di &amp;slalom sci nautico</translation>
    </message>
    <message>
        <source>Add a new waterski classic slalom course to the file</source>
        <translation>Aggiungi al file un nuovo campo di slalom di sci nautico classico</translation>
    </message>
    <message>
        <source>&amp;8 buoys waterski slalom course</source>
        <translation>Campo di slalom sci nautico a &amp;8 boe</translation>
    </message>
    <message>
        <source>Add a new 8 buoys waterski classic slalom course</source>
        <translation>Aggiungi un nuovo campo di slalom di sci nautico classico a 8 boe</translation>
    </message>
    <message>
        <source>&amp;Disabled slalom course</source>
        <translation>Campo di slalom &amp;disabili</translation>
    </message>
    <message>
        <source>Add a new disabled slalom course</source>
        <translation>Aggiungi un nuovo campo di slalom disabili</translation>
    </message>
    <message>
        <source>8 buoys disabled slalom course</source>
        <translation>Campo di slalom disabili a 8 boe</translation>
    </message>
    <message>
        <source>Add a new 8 buoys disabled slalom course</source>
        <translation>Aggiungi un nuovo campo di slalom disabili a 8 boe</translation>
    </message>
    <message>
        <source>&amp;Audio slalom course</source>
        <translation>Campo di slalom &amp;audio</translation>
    </message>
    <message>
        <source>Add a new audio slalom course</source>
        <translation>Aggiungi un nuovo campo di slalom audio</translation>
    </message>
    <message>
        <source>Waterski &amp;trick course</source>
        <translation>Campo di fi&amp;gure sci nautico</translation>
    </message>
    <message>
        <source>Add a new waterski classic tricks course to the file</source>
        <translation>Aggiungi al file un nuovo campo di figure di sci nautico classico</translation>
    </message>
    <message>
        <source>Waterski &amp;jump course</source>
        <translation>Campo di sal&amp;to sci nautico</translation>
    </message>
    <message>
        <source>Add a new waterski classic jump course to the file</source>
        <translation>Aggiungi al file un nuovo campo di salto di sci nautico classico</translation>
    </message>
    <message>
        <source>Ski &amp;flying course</source>
        <translation>Campo di ski &amp;flying</translation>
    </message>
    <message>
        <source>Add a new ski flying course to the file</source>
        <translation>Aggiungi al file un nuovo campo di ski flying</translation>
    </message>
    <message>
        <source>Disabled jump course</source>
        <translation>Campo di salto disabili</translation>
    </message>
    <message>
        <source>Add a new disabled jump course</source>
        <translation>Aggiungi un nuovo campo di salto disabili</translation>
    </message>
    <message>
        <source>&amp;Barefoot jump course</source>
        <translation>Campo di salto a &amp;piedi nudi</translation>
    </message>
    <message>
        <source>Add a new barefoot jump course to the file</source>
        <translation>Aggiungi al file un nuovo campo di salto a piedi nudi</translation>
    </message>
    <message>
        <source>&amp;Cableski course</source>
        <translation>Campo di &amp;cableski</translation>
    </message>
    <message>
        <source>Add a new cableski course to the file</source>
        <translation>Aggiungi al file un nuovo campo di cableski</translation>
    </message>
    <message>
        <source>&amp;4 buoys cableski course</source>
        <translation>Campo di cableski a &amp;4 boe</translation>
    </message>
    <message>
        <source>Add a new 4 buoys cableski course to the file</source>
        <translation>Aggiungi al file un nuovo campo di cableski a 4 boe</translation>
    </message>
    <message>
        <source>&amp;Video jump buoys</source>
        <translation>Boe di salto &amp;video</translation>
    </message>
    <message>
        <source>Add a new video jump buoys set to the file</source>
        <translation>Aggiungi al file un nuovo insieme di boe di salto video</translation>
    </message>
    <message>
        <source>Barefoot video jump buoys</source>
        <translation>Boe di salto video a piedi nudi</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Nota</translation>
    </message>
    <message>
        <source>Add a note to the file</source>
        <translation>Aggiungi una nota al file</translation>
    </message>
    <message>
        <source>Dupli&amp;cate element...</source>
        <translation>Dupli&amp;ca elemento...</translation>
    </message>
    <message>
        <source>Duplicate an element</source>
        <translation>Duplica un elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copia elemento</translation>
    </message>
    <message>
        <source>&amp;Import readings...</source>
        <translation>&amp;Importa letture...</translation>
    </message>
    <message>
        <source>Import the readings of a job recorded in the instrument</source>
        <translation>Importa le letture di un lavoro registrato nello strumento</translation>
    </message>
    <message>
        <source>&amp;Delete element...</source>
        <translation>&amp;Elimina elemento...</translation>
    </message>
    <message>
        <source>Delete current element</source>
        <translation>Elimina l&apos;elemento corrente</translation>
    </message>
    <message>
        <source>&amp;Sketch</source>
        <translation>&amp;Schizzo</translation>
    </message>
    <message>
        <source>Display sketch</source>
        <translation>Mostra lo schizzo</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm.</source>
        <translation>Mostra le stazioni migliori|Determina e mostra le stazioni migliori quando il cerchio inscritto supera 10cm.</translation>
    </message>
    <message>
        <source>Rs232c</source>
        <translation>RS-232C</translation>
    </message>
    <message>
        <source>Read data with serial port</source>
        <translation>Leggi dati dalla porta seriale</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Reset window panel sizes...</source>
        <translation>Ripristina le dimensioni dei pannelli della finestra...</translation>
    </message>
    <message>
        <source>Normal icons</source>
        <translation>Icone normali</translation>
    </message>
    <message>
        <source>Display normal icons</source>
        <translation>Mostra icone normali</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Display small icons</source>
        <translation>Mostra icone piccole</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Apri la guida utente</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Recovery is off</source>
        <translation>Recupero disattivato</translation>
    </message>
    <message>
        <source>Rename element</source>
        <translation>Rinomina elemento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>File di omologazione (*.hom)</translation>
    </message>
    <message>
        <source>Element list display</source>
        <translation>Visualizzazione dell&apos;elenco elementi</translation>
    </message>
    <message>
        <source>Do you want to reset the panel size ?</source>
        <translation>Vuoi ripristinare la dimensione dei pannelli?</translation>
    </message>
    <message>
        <source>%1 is open in another window and was opened read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 è aperto in un&apos;altra finestra ed è stato aperto in sola lettura: le modifiche possono essere salvate in un altro file con Salva con nome...</translation>
    </message>
    <message>
        <source>%1 is read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 è di sola lettura: le modifiche possono essere salvate in un altro file con Salva con nome...</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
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
        <translation>Codice</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Last (family) name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>First name (surname)</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Nazione</translation>
    </message>
    <message>
        <source>Official ID</source>
        <translation>ID ufficiale</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
</context>
<context>
    <name>zandavo::TRecoveryStore</name>
    <message>
        <source>The recovery folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella di recupero %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: the recovery folder %1 may not be written to.</source>
        <translation>Impossibile scrivere una copia delle modifiche: non si può scrivere nella cartella di recupero %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written in the recovery folder %1 (is the disk full?).</source>
        <translation>Impossibile scrivere una copia delle modifiche nella cartella di recupero %1 (il disco è pieno?).</translation>
    </message>
    <message>
        <source>No free recovery file name in %1.</source>
        <translation>Nessun nome libero per un file di recupero in %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: %1: %2</source>
        <translation>Impossibile scrivere una copia delle modifiche: %1: %2</translation>
    </message>
    <message>
        <source>These recovery files cannot be read (they were written by another version of the program, or are damaged):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Delete them, or keep them aside (they are not offered again)?</source>
        <translation>Questi file di recupero non possono essere letti (sono stati scritti da un&apos;altra versione del programma o sono danneggiati):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Eliminarli o metterli da parte (non verranno più proposti)?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Keep aside</source>
        <translation>&amp;Metti da parte</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>Recuperare le modifiche non salvate di %1 del %2?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was last saved %1.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Il file è stato salvato l&apos;ultima volta il %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was changed since this copy was made: the copy opens as a separate unsaved document, and the file stays as it is.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Il file è cambiato da quando è stata fatta questa copia: la copia si apre come documento separato non salvato e il file resta com&apos;è.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
This copy was not written completely: part of your changes may be missing.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Questa copia non è stata scritta completamente: parte delle modifiche potrebbe mancare.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSiteCodeBox</name>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Località</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveyDateTimeEdit</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: type it as %2. The previous date is kept.</source>
        <translation>&quot;%1&quot; non è una data: scrivila come %2. Viene mantenuta la data precedente.</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Scrivi la data come %1.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveySketch</name>
    <message>
        <source>Arrows: the moves to the exact places.</source>
        <translation>Frecce: gli spostamenti verso le posizioni esatte.</translation>
    </message>
    <message>
        <source>Deviations from the theoretical places are drawn 10 times larger (1 m as 10 mm).</source>
        <translation>Gli scostamenti dalle posizioni teoriche sono disegnati 10 volte più grandi (1 m come 10 mm).</translation>
    </message>
</context>
<context>
    <name>zandavo::TTheodoliteCommunication2</name>
    <message>
        <source>Cannot read the theodolite configuration file &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere il file di configurazione del teodolite &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported on this system.</source>
        <translation>Questo sistema non supporta 1,5 bit di stop.</translation>
    </message>
    <message>
        <source>Cannot open port &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire la porta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>La connessione con %1 è stata persa.</translation>
    </message>
</context>
<context>
    <name>zandavo::TUpdateDownload</name>
    <message>
        <source>Update is not available.<byte value="xd"/>
Please download the full latest version to update.</source>
        <translation>Aggiornamento non disponibile.<byte value="xd"/>
Scarica l&apos;ultima versione completa per aggiornare.</translation>
    </message>
    <message>
        <source>The update is larger than %1 MB: the download was stopped.</source>
        <translation>L&apos;aggiornamento supera %1 MB: il download è stato interrotto.</translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>The update was not downloaded completely.</source>
        <translation>L&apos;aggiornamento non è stato scaricato completamente.</translation>
    </message>
    <message>
        <source>The downloaded update does not match its published checksum.</source>
        <translation>L&apos;aggiornamento scaricato non corrisponde al checksum pubblicato.</translation>
    </message>
</context>
<context>
    <name>zandavo::TVersionRequest</name>
    <message>
        <source>The update server&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta del server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The secure connection to the update server was refused: %1</source>
        <translation>Il server degli aggiornamenti ha rifiutato la connessione sicura: %1</translation>
    </message>
    <message>
        <source>The update server answered %1.</source>
        <translation>Il server degli aggiornamenti ha risposto %1.</translation>
    </message>
</context>
</TS>
