<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DossierField</name>
    <message>
        <source>Code of competition :</source>
        <translation>Código de la competición :</translation>
    </message>
    <message>
        <source>Site code :</source>
        <translation>Código del sitio :</translation>
    </message>
    <message>
        <source>Name of competition:</source>
        <translation>Nombre de la competición:</translation>
    </message>
    <message>
        <source>Date: From : (dd/mm/yyyy)</source>
        <translation>Fecha: Desde : (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Hasta :</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>Sede:</translation>
    </message>
    <message>
        <source>Organizing Country:</source>
        <translation>País organizador:</translation>
    </message>
    <message>
        <source>GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :</source>
        <translation>Ubicación GPS del sitio (ej. Dubna: 56 44 03.28 N 37 07 41.54 E) :</translation>
    </message>
    <message>
        <source>Type of competition:</source>
        <translation>Tipo de competición:</translation>
    </message>
    <message>
        <source>Were cash prizes or merchandise awarded (Yes/No)</source>
        <translation>¿Se entregaron premios en metálico o en especie? (Yes/No)</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Importe :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (W 5.01)</source>
        <translation>1. Lanchas y equipamiento (W 5.01)</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión del software:</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>3. Arrangement for checking skis (W 5.08)</source>
        <translation>3. Medios para el control de los esquís (W 5.08)</translation>
    </message>
    <message>
        <source>Handles</source>
        <translation>Palonniers</translation>
    </message>
    <message>
        <source>5. Arrangement for checking of skier supplied handles (W 5.11)</source>
        <translation>5. Medios para el control de los palonieres aportados por el esquiador (W 5.11)</translation>
    </message>
    <message>
        <source>7. Homologation notice posted before start</source>
        <translation>7. Aviso de homologación publicado antes de la salida</translation>
    </message>
    <message>
        <source>8. Automatic timing-jump( W 10.05)</source>
        <translation>8. Cronometraje automático - salto (W 10.05)</translation>
    </message>
    <message>
        <source>9. Jump distance indication (W 10.12)</source>
        <translation>9. Indicación de la distancia de salto (W 10.12)</translation>
    </message>
    <message>
        <source>10. Video Jump Distance measurement (W 10.12)</source>
        <translation>10. Medición de la distancia de salto por vídeo (W 10.12)</translation>
    </message>
    <message>
        <source>Backup video tape</source>
        <translation>Grabación de vídeo de respaldo</translation>
    </message>
    <message>
        <source>11. Automatic timing-slalom (W 8.05)</source>
        <translation>11. Cronometraje automático - slalom (W 8.05)</translation>
    </message>
    <message>
        <source>12. Position and height of slalom towers (W 8.06 and W diagram 6)</source>
        <translation>12. Posición y altura de las torres de slalom (W 8.06 y W diagrama 6)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (W 8.13) :</source>
        <translation>12a. Oficiales de slalom (W 8.13) :</translation>
    </message>
    <message>
        <source>13. Slalom buoys (W 8.07)</source>
        <translation>13. Boyas de slalom (W 8.07)</translation>
    </message>
    <message>
        <source>14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)</source>
        <translation>14.  Sistema de control de la trayectoria de la lancha en slalom (BPMS) (W 8.15)</translation>
    </message>
    <message>
        <source>14a. Video Screen Width Ratio of Far Gates (minimum 20%)</source>
        <translation>14a. Proporción del ancho de pantalla de vídeo de las puertas lejanas (mínimo 20%)</translation>
    </message>
    <message>
        <source>14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>14b. Grabación de vídeo de mínimo 704x480 píxeles a mínimo 25 fps (30 fps si NTSC)</translation>
    </message>
    <message>
        <source>14c. Boat Path Monitoring System Used:</source>
        <translation>14c. Sistema de control de la trayectoria de la lancha utilizado:</translation>
    </message>
    <message>
        <source>(i)  Self-Check using BPMS</source>
        <translation>(i)  Autocontrol con el BPMS</translation>
    </message>
    <message>
        <source>(ii) Comparing to Official Survey</source>
        <translation>(ii) Comparación con el levantamiento oficial</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S1: (m)</source>
        <translation>Eje central (Axe) - S1: (m)</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S6: (m)</source>
        <translation>Eje central (Axe) - S6: (m)</translation>
    </message>
    <message>
        <source>14e. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>14e. Vídeo de las pasadas requeridas o datos del BPMS enviados a la Confederación</translation>
    </message>
    <message>
        <source>Filename or Method Used:</source>
        <translation>Nombre de archivo o método utilizado:</translation>
    </message>
    <message>
        <source>15. Trick course checked (W diagram 3)</source>
        <translation>15. Campo de figuras comprobado (W diagrama 3)</translation>
    </message>
    <message>
        <source>16. Position and height of trick towers (W 9.11)</source>
        <translation>16. Posición y altura de las torres de figuras (W 9.11)</translation>
    </message>
    <message>
        <source>5 Judges</source>
        <translation>5 jueces</translation>
    </message>
    <message>
        <source>1 set  of 3 Judges with immediate Video replay</source>
        <translation>1 grupo de 3 jueces con repetición de vídeo inmediata</translation>
    </message>
    <message>
        <source>2 sets  of 3 Judges with immediate Video replay</source>
        <translation>2 grupos de 3 jueces con repetición de vídeo inmediata</translation>
    </message>
    <message>
        <source>17a. Video trick timing (W 9.14)</source>
        <translation>17a. Cronometraje de figuras por vídeo (W 9.14)</translation>
    </message>
    <message>
        <source>operator: Additional Judge</source>
        <translation>operador: juez adicional</translation>
    </message>
    <message>
        <source>or Chief Judge</source>
        <translation>o juez principal</translation>
    </message>
    <message>
        <source>18. VHS video/digital tricks (W 9.17)</source>
        <translation>18. Vídeo VHS/digital de figuras (W 9.17)</translation>
    </message>
    <message>
        <source>19. Manufacturer of Video Tricks Timing system:</source>
        <translation>19. Fabricante del sistema de cronometraje de figuras por vídeo:</translation>
    </message>
    <message>
        <source>20. Slalom course type :</source>
        <translation>20. Tipo de campo de slalom :</translation>
    </message>
    <message>
        <source>20a. Boat course straightness checked visually</source>
        <translation>20a. Rectitud del recorrido de la lancha comprobada visualmente</translation>
    </message>
    <message>
        <source>21. Jump Boat Path Monitoring (W 8.15)</source>
        <translation>21. Control de la trayectoria de la lancha en salto (W 8.15)</translation>
    </message>
    <message>
        <source>21. ASSG for Disabled V skiers :</source>
        <translation>21. ASSG para esquiadores con discapacidad visual (V) :</translation>
    </message>
    <message>
        <source>21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>21a. Grabación de vídeo de mínimo 704x480 píxeles a mínimo 25 fps (30 fps si NTSC)</translation>
    </message>
    <message>
        <source>21b. Boat Path Monitoring System Used:</source>
        <translation>21b. Sistema de control de la trayectoria de la lancha utilizado:</translation>
    </message>
    <message>
        <source>Centerline (Axe) - 180m: (m)</source>
        <translation>Eje central (Axe) - 180m: (m)</translation>
    </message>
    <message>
        <source>21d. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>21d. Vídeo de las pasadas requeridas o datos del BPMS enviados a la Confederación</translation>
    </message>
    <message>
        <source>22. The ramp surface is a flat plane (W10.02f)</source>
        <translation>22. La superficie de la rampa es un plano (W10.02f)</translation>
    </message>
    <message>
        <source>Width (W 10.02a) at top (m)</source>
        <translation>Anchura (W 10.02a) arriba (m)</translation>
    </message>
    <message>
        <source>at bottom (m)</source>
        <translation>abajo (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), left side (m)</source>
        <translation>Borde superior a la línea de 6.50m (W 10.02b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Right side (m)</source>
        <translation>Lado derecho (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), left side (m)</source>
        <translation>Borde superior a la línea de 7,00m (W 10.02b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (W 10.02b,h), left side (m)</source>
        <translation>Borde superior a la línea de flotación (W 10.02b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (W 10.02c)   (m)</source>
        <translation>Longitud sumergida desde la línea de 7.00m (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>Diagonal measurement (cm)</source>
        <translation>Medida en diagonal (cm)</translation>
    </message>
    <message>
        <source>Center measurement (cm)</source>
        <translation>Medida en el centro (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (m)</source>
        <translation>Punto de máxima desviación desde lo alto de la rampa (m)</translation>
    </message>
    <message>
        <source>Apron under water (W 10.02g)</source>
        <translation>Faldón bajo el agua (W 10.02g)</translation>
    </message>
    <message>
        <source>Apron full length (W 10.02g)</source>
        <translation>Faldón en toda su longitud (W 10.02g)</translation>
    </message>
    <message>
        <source>Sighting line (W 10.02i)</source>
        <translation>Línea de mira (W 10.02i)</translation>
    </message>
    <message>
        <source>Secure anchoring (W 10.02i)</source>
        <translation>Anclaje seguro (W 10.02i)</translation>
    </message>
    <message>
        <source>Apron Angle  (W 10.02k) Jump height (m)</source>
        <translation>Ángulo del faldón  (W 10.02k) Altura de la rampa (m)</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m)</source>
        <translation>Longitud del borde del faldón desde la esquina superior hasta el agua (m)</translation>
    </message>
    <message>
        <source>ratio of Length/height (min:0.5, max:0.883)</source>
        <translation>relación longitud/altura (mín:0.5, máx:0.883)</translation>
    </message>
    <message>
        <source>40 m buoy, survey X</source>
        <translation>Boya de 40 m, levantamiento X</translation>
    </message>
    <message>
        <source>40 m buoy, survey Y</source>
        <translation>Boya de 40 m, levantamiento Y</translation>
    </message>
    <message>
        <source>40 m buoy, video X</source>
        <translation>Boya de 40 m, vídeo X</translation>
    </message>
    <message>
        <source>40 m buoy, video Y</source>
        <translation>Boya de 40 m, vídeo Y</translation>
    </message>
    <message>
        <source>Third buoy, survey X</source>
        <translation>Tercera boya, levantamiento X</translation>
    </message>
    <message>
        <source>Third buoy, survey Y</source>
        <translation>Tercera boya, levantamiento Y</translation>
    </message>
    <message>
        <source>Third buoy, video X</source>
        <translation>Tercera boya, vídeo X</translation>
    </message>
    <message>
        <source>Third buoy, video Y</source>
        <translation>Tercera boya, vídeo Y</translation>
    </message>
    <message>
        <source>60 m buoy, survey X</source>
        <translation>Boya de 60 m, levantamiento X</translation>
    </message>
    <message>
        <source>60 m buoy, survey Y</source>
        <translation>Boya de 60 m, levantamiento Y</translation>
    </message>
    <message>
        <source>60 m buoy, video X</source>
        <translation>Boya de 60 m, vídeo X</translation>
    </message>
    <message>
        <source>60 m buoy, video Y</source>
        <translation>Boya de 60 m, vídeo Y</translation>
    </message>
    <message>
        <source>Jump system manufacturer :</source>
        <translation>Fabricante del sistema de salto :</translation>
    </message>
    <message>
        <source>Speed control mode for tricks (if applicable):</source>
        <translation>Modo de control de velocidad en figuras (si procede):</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Desde :</translation>
    </message>
    <message>
        <source>Site name :</source>
        <translation>Nombre del sitio :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (Rule 5)</source>
        <translation>1. Lanchas y equipamiento (Regla 5)</translation>
    </message>
    <message>
        <source>2. Speed Control (Rule 5)</source>
        <translation>2. Control de velocidad (Regla 5)</translation>
    </message>
    <message>
        <source>3. Jump default Power Factor :</source>
        <translation>3. Factor de potencia de salto por defecto :</translation>
    </message>
    <message>
        <source>1. Slalom course type :</source>
        <translation>1. Tipo de campo de slalom :</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02): Survey date: :</source>
        <translation>2. Levantamiento del campo de slalom adjunto (8.17, 25.02): Fecha del levantamiento: :</translation>
    </message>
    <message>
        <source>3. Slalom buoy diameter/height checked (8.07, 25.02) :</source>
        <translation>3. Diámetro/altura de las boyas de slalom comprobados (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.02) :</source>
        <translation>4. Todas las boyas son claramente visibles (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.02) :</source>
        <translation>5. Rectitud de las boyas guía comprobada visualmente (25.02) :</translation>
    </message>
    <message>
        <source>6. Gate Camera position and height (8.13/8.19) :</source>
        <translation>6. Posición y altura de la cámara de puerta (8.13/8.19) :</translation>
    </message>
    <message>
        <source>7. Gate Video Camera View and Recording (8.13, 25.06) :</source>
        <translation>7. Vista y grabación de la cámara de vídeo de puerta (8.13, 25.06) :</translation>
    </message>
    <message>
        <source>8. Position and height of slalom tower (8.06, 8.13) :</source>
        <translation>8. Posición y altura de la torre de slalom (8.06, 8.13) :</translation>
    </message>
    <message>
        <source>9. Slalom Shore Official Configuration (8.13) :</source>
        <translation>9. Disposición de los oficiales de orilla de slalom (8.13) :</translation>
    </message>
    <message>
        <source>10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :</source>
        <translation>10. Medir/inspeccionar cuerdas/palonieres de slalom aportados por el torneo (5.09) :</translation>
    </message>
    <message>
        <source>11. Arrangement for checking of skier supplied slalom handles (5.11) :</source>
        <translation>11. Medios para el control de los palonieres de slalom aportados por el esquiador (5.11) :</translation>
    </message>
    <message>
        <source>12. Speed control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Control de velocidad cartografiado (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>13. Boat Path Monitoring System Used (25.08) :</source>
        <translation>13. Sistema de control de la trayectoria de la lancha utilizado (25.08) :</translation>
    </message>
    <message>
        <source>14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>14. Si se utiliza un sistema de medición de la trayectoria de la lancha RTK-GPS (BPMS) : Método de verificación utilizado (25.02) : (i)  Autocontrol con el BPMS</translation>
    </message>
    <message>
        <source>or (ii) Comparing to Official Survey</source>
        <translation>o (ii) Comparación con el levantamiento oficial</translation>
    </message>
    <message>
        <source>15. If video base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Si se utiliza un BPMS por vídeo, sistema verificado (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. Boat camera and video recording (Class R) :</source>
        <translation>16. Cámara de la lancha y grabación de vídeo (Clase R) :</translation>
    </message>
    <message>
        <source>17. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>17. Si no se utiliza BPMS, datos de vídeo EC enviados a la federación o confederación :</translation>
    </message>
    <message>
        <source>Uploaded filename (25.02) :</source>
        <translation>Nombre del archivo subido (25.02) :</translation>
    </message>
    <message>
        <source>18. ASSG for Disabled V skiers :</source>
        <translation>18. ASSG para esquiadores con discapacidad visual (V) :</translation>
    </message>
    <message>
        <source>1. Trick course checked (9.01/9.24) :</source>
        <translation>1. Campo de figuras comprobado (9.01/9.24) :</translation>
    </message>
    <message>
        <source>2. Arrangement for checking rope release (9.13) :</source>
        <translation>2. Medios para el control de la suelta de la cuerda (9.13) :</translation>
    </message>
    <message>
        <source>3. Additional weight available (9.14) :</source>
        <translation>3. Peso adicional disponible (9.14) :</translation>
    </message>
    <message>
        <source>4. Tricks Officials (9.12) :</source>
        <translation>4. Oficiales de figuras (9.12) :</translation>
    </message>
    <message>
        <source>5. Video Tricks Timing system manufacturer :</source>
        <translation>5. Fabricante del sistema de cronometraje de figuras por vídeo :</translation>
    </message>
    <message>
        <source>6. Video Trick Timing System verified (25.03) :</source>
        <translation>6. Sistema de cronometraje de figuras por vídeo verificado (25.03) :</translation>
    </message>
    <message>
        <source>7. Video Trick view/review speed :</source>
        <translation>7. Velocidad de visionado/revisión del vídeo de figuras :</translation>
    </message>
    <message>
        <source>1. Jump course type :</source>
        <translation>1. Tipo de campo de salto :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04). Survey date :</source>
        <translation>2. Levantamiento del campo de salto adjunto (10.16, 25.04). Fecha del levantamiento :</translation>
    </message>
    <message>
        <source>3. Jump buoy diameter/height per rule (8.07, 25.04) :</source>
        <translation>3. Diámetro/altura de las boyas de salto según la regla (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.04) :</source>
        <translation>4. Todas las boyas son claramente visibles (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.04) :</source>
        <translation>5. Rectitud de las boyas guía comprobada visualmente (25.04) :</translation>
    </message>
    <message>
        <source>6. Ramp ratio verified and recorded (below) (10.02) :</source>
        <translation>6. Relación de la rampa verificada y anotada (abajo) (10.02) :</translation>
    </message>
    <message>
        <source>7. Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>7. Marcas de la rampa claramente identificadas (6.50m y 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>8. Ramp surface deviation verified and recorded (below) (10.02) :</source>
        <translation>8. Desviación de la superficie de la rampa verificada y anotada (abajo) (10.02) :</translation>
    </message>
    <message>
        <source>9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :</source>
        <translation>9. Anchura de la rampa arriba y abajo entre 3.7m y 4.3m (10.02) :</translation>
    </message>
    <message>
        <source>10. Ramp as minimum 50cm under water (10.02) :</source>
        <translation>10. Rampa sumergida como mínimo 50cm (10.02) :</translation>
    </message>
    <message>
        <source>11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>11. Profundidad mínima sumergida de la cortina lateral con la rampa a 1.80M: 20cm (10.02) :</translation>
    </message>
    <message>
        <source>12. Side curtain layout; minimum angle 28° and max 60° (10.02) :</source>
        <translation>12. Disposición de la cortina lateral; ángulo mínimo 28° y máximo 60° (10.02) :</translation>
    </message>
    <message>
        <source>13. Ramp surface inspected (25.04) :</source>
        <translation>13. Superficie de la rampa inspeccionada (25.04) :</translation>
    </message>
    <message>
        <source>14. Ramp inspected to ensure secured (25.04) :</source>
        <translation>14. Rampa inspeccionada para asegurar su fijación (25.04) :</translation>
    </message>
    <message>
        <source>15. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>15. Medir/inspeccionar cuerdas/palonieres aportados por la competición (5.09) :</translation>
    </message>
    <message>
        <source>16. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>16. Medios para el control de cuerdas/palonieres aportados por el esquiador (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>17. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>17. Fabricante del sistema de medición de salto por vídeo (25.07) :</translation>
    </message>
    <message>
        <source>18. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>18. Sistema de medición de salto por vídeo – verificar instalación y nivel de homologación (25.04) :</translation>
    </message>
    <message>
        <source>19. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>19. Control de velocidad cartografiado (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>20. Boat Path Monitoring System Used (25.08) :</source>
        <translation>20. Sistema de control de la trayectoria de la lancha utilizado (25.08) :</translation>
    </message>
    <message>
        <source>21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>21. Si se utiliza un sistema de medición de la trayectoria de la lancha RTK-GPS (BPMS) (25.08) : Método de verificación utilizado (25.02) : (i)  Autocontrol con el BPMS</translation>
    </message>
    <message>
        <source>22. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>22. Si se utiliza un BPMS por vídeo, sistema verificado (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>23. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>23. Si no se utiliza BPMS, datos de vídeo EC enviados a la federación o confederación :</translation>
    </message>
    <message>
        <source>Uploaded filename :</source>
        <translation>Nombre del archivo subido :</translation>
    </message>
    <message>
        <source>Maximum deviation from plane (10.02f) : (cm)</source>
        <translation>Desviación máxima respecto al plano (10.02f) : (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) : (m)</source>
        <translation>Punto de máxima desviación desde lo alto de la rampa (10.02f) : (m)</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02):         Survey date :</source>
        <translation>2. Levantamiento del campo de slalom adjunto (8.17, 25.02):         Fecha del levantamiento :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B1 - B11 :</source>
        <translation>Anchura media - eje central a B1 - B11 :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B2 - B12  :</source>
        <translation>Anchura media - eje central a B2 - B12  :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement Verified w/Self Check :</source>
        <translation>14. Medición de la trayectoria de la lancha RTK-GPS verificada con autocontrol :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G1/G2 :</source>
        <translation>Anchura – eje central a G1/G2 :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G3/G4 :</source>
        <translation>Anchura – eje central a G3/G4 :</translation>
    </message>
    <message>
        <source>Average Width (S1, S3, S5) to Centerline :</source>
        <translation>Anchura media (S1, S3, S5) al eje central :</translation>
    </message>
    <message>
        <source>Average Width (S2, S4, S6) to Centerline :</source>
        <translation>Anchura media (S2, S4, S6) al eje central :</translation>
    </message>
    <message>
        <source>7. Video Trick initial review speed :</source>
        <translation>7. Velocidad de la primera revisión del vídeo de figuras :</translation>
    </message>
    <message>
        <source>8. Video Trick second review speed :</source>
        <translation>8. Velocidad de la segunda revisión del vídeo de figuras :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04).        Survey date :</source>
        <translation>2. Levantamiento del campo de salto adjunto (10.16, 25.04).        Fecha del levantamiento :</translation>
    </message>
    <message>
        <source>6. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>6. Medir/inspeccionar cuerdas/palonieres aportados por la competición (5.09) :</translation>
    </message>
    <message>
        <source>7. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>7. Medios para el control de cuerdas/palonieres aportados por el esquiador (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>8. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>8. Fabricante del sistema de medición de salto por vídeo (25.07) :</translation>
    </message>
    <message>
        <source>9. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>9. Sistema de medición de salto por vídeo – verificar instalación y nivel de homologación (25.04) :</translation>
    </message>
    <message>
        <source>10. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>10. Control de velocidad cartografiado (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>11. Boat Path Monitoring System Used (25.08) :</source>
        <translation>11. Sistema de control de la trayectoria de la lancha utilizado (25.08) :</translation>
    </message>
    <message>
        <source>12. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>12. Medición de la trayectoria de la lancha RTK-GPS verificada con autocontrol :</translation>
    </message>
    <message>
        <source>13. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>13. Si se utiliza un BPMS por vídeo, sistema verificado (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>14. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>14. Si no se utiliza BPMS, datos de vídeo EC enviados a la federación o confederación :</translation>
    </message>
    <message>
        <source>Width – 15ST to 19ST   (4m +/-10cm) :</source>
        <translation>Anchura – 15ST a 19ST   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15MT to 19MT   (4m +/-10cm) :</source>
        <translation>Anchura – 15MT a 19MT   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15ET to 19ET   (4m +/-10cm) :</source>
        <translation>Anchura – 15ET a 19ET   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – Ramp Centerline to X Axis (15m+/-15cm) :</source>
        <translation>Anchura – eje central de la rampa al eje X (15m+/-15cm) :</translation>
    </message>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation>1.  Anchura de la rampa arriba y abajo entre 3.70m y 4.30m (W 10.02a) :</translation>
    </message>
    <message>
        <source>Ramp width at top (m)</source>
        <translation>Anchura de la rampa arriba (m)</translation>
    </message>
    <message>
        <source>Ramp width at bottom (m)</source>
        <translation>Anchura de la rampa abajo (m)</translation>
    </message>
    <message>
        <source>2.  Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>2.  Marcas de la rampa claramente identificadas (6.50m y 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), right side (m)</source>
        <translation>Borde superior a la línea de 6.50m (W 10.02b,h), lado derecho (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), right side (m)</source>
        <translation>Borde superior a la línea de 7,00m (W 10.02b,h), lado derecho (m)</translation>
    </message>
    <message>
        <source>3.  Length underwater minimum 50cm (W 10.02c)   (m)</source>
        <translation>3.  Longitud sumergida mínimo 50cm (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>4.  Ramp surface deviation verified (10.02) :</source>
        <translation>4.  Desviación de la superficie de la rampa verificada (10.02) :</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) :</source>
        <translation>Punto de máxima desviación desde lo alto de la rampa (10.02f) :</translation>
    </message>
    <message>
        <source>5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>5.  Profundidad mínima sumergida de la cortina lateral con la rampa a 1.80M: 20cm (10.02) :</translation>
    </message>
    <message>
        <source>6.  Apron Angle (Min 28 deg / Max 60 deg) :</source>
        <translation>6.  Ángulo del faldón (mín. 28 grados / máx. 60 grados) :</translation>
    </message>
    <message>
        <source>Measured at Ramp Height (m) :</source>
        <translation>Medido a la altura de la rampa (m) :</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m) :</source>
        <translation>Longitud del borde del faldón desde la esquina superior hasta el agua (m) :</translation>
    </message>
    <message>
        <source>Ratio of Length/height (min 0.5, max 0.883) :</source>
        <translation>Relación longitud/altura (mín 0.5, máx 0.883) :</translation>
    </message>
    <message>
        <source>7.  Ramp surface inspected (25.04) :</source>
        <translation>7.  Superficie de la rampa inspeccionada (25.04) :</translation>
    </message>
    <message>
        <source>8.  Ramp secure anchoring (25.04) :</source>
        <translation>8.  Anclaje seguro de la rampa (25.04) :</translation>
    </message>
    <message>
        <source>9.  Ramp ratio verified and recorded  (10.02) :</source>
        <translation>9.  Relación de la rampa verificada y anotada  (10.02) :</translation>
    </message>
    <message>
        <source>8. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>8. Inspeccionar y/o calibrar los interruptores de salto. Tolerancia 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>9. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>9. Fabricante del sistema de medición de salto por vídeo (25.07) :</translation>
    </message>
    <message>
        <source>10. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>10. Sistema de medición de salto por vídeo – verificar instalación y nivel de homologación (25.04) :</translation>
    </message>
    <message>
        <source>11. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>11. Control de velocidad cartografiado (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>12. Boat Path Monitoring System Used (25.08) :</source>
        <translation>12. Sistema de control de la trayectoria de la lancha utilizado (25.08) :</translation>
    </message>
    <message>
        <source>13. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>13. Medición de la trayectoria de la lancha RTK-GPS verificada con autocontrol :</translation>
    </message>
    <message>
        <source>14. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>14. Si se utiliza un BPMS por vídeo, sistema verificado (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>15. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>15. Si no se utiliza BPMS, datos de vídeo EC enviados a la federación o confederación :</translation>
    </message>
    <message>
        <source>6.  Video Grid Check Buoys (between 23m and 35m from the 15MT–15ET line) (25.07.f)</source>
        <translation>6.  Boyas de control de la cuadrícula de vídeo (entre 23m y 35m de la línea 15MT–15ET) (25.07.f)</translation>
    </message>
    <message>
        <source>7. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>7. Medir/inspeccionar cuerdas/palonieres aportados por la competición (5.09) :</translation>
    </message>
    <message>
        <source>8. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>8. Medios para el control de cuerdas/palonieres aportados por el esquiador (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>9. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>9. Inspeccionar y/o calibrar los interruptores de salto. Tolerancia 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>10. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>10. Fabricante del sistema de medición de salto por vídeo (25.07) :</translation>
    </message>
    <message>
        <source>11. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>11. Sistema de medición de salto por vídeo – verificar instalación y nivel de homologación (25.04) :</translation>
    </message>
    <message>
        <source>12. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Control de velocidad cartografiado (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>14. Medición de la trayectoria de la lancha RTK-GPS verificada con autocontrol :</translation>
    </message>
    <message>
        <source>15. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Si se utiliza un BPMS por vídeo, sistema verificado (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>16. Si no se utiliza BPMS, datos de vídeo EC enviados a la federación o confederación :</translation>
    </message>
    <message>
        <source>1. Cable Installation (CTR 8)</source>
        <translation>1. Instalación del cable (CTR 8)</translation>
    </message>
    <message>
        <source>2. Speed Control (CTR 9)</source>
        <translation>2. Control de velocidad (CTR 9)</translation>
    </message>
    <message>
        <source>3. Backup timing devices (CTR 9)</source>
        <translation>3. Dispositivos de cronometraje de respaldo (CTR 9)</translation>
    </message>
    <message>
        <source>5. Homologation notice posted before official training</source>
        <translation>5. Aviso de homologación publicado antes del entrenamiento oficial</translation>
    </message>
    <message>
        <source>9. Jump distance indication (CTR 11.7)</source>
        <translation>9. Indicación de la distancia de salto (CTR 11.7)</translation>
    </message>
    <message>
        <source>10.Video Jump Distance measurement (CTR 11.12)</source>
        <translation>10.Medición de la distancia de salto por vídeo (CTR 11.12)</translation>
    </message>
    <message>
        <source>12.Position and height of slalom towers (CTR 12.9)</source>
        <translation>12.Posición y altura de las torres de slalom (CTR 12.9)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (CTR 15.2) :</source>
        <translation>12a. Oficiales de slalom (CTR 15.2) :</translation>
    </message>
    <message>
        <source>13.Slalom buoys (CTR 12.4)</source>
        <translation>13.Boyas de slalom (CTR 12.4)</translation>
    </message>
    <message>
        <source>15.Trick course checked (CTR diagram 11)</source>
        <translation>15.Campo de figuras comprobado (CTR diagrama 11)</translation>
    </message>
    <message>
        <source>16. Tricks Judges (CTR 15.2) :</source>
        <translation>16. Jueces de figuras (CTR 15.2) :</translation>
    </message>
    <message>
        <source>18. Video Tricks Timing</source>
        <translation>18. Cronometraje de figuras por vídeo</translation>
    </message>
    <message>
        <source>19. Digital video tricks recording</source>
        <translation>19. Grabación de vídeo digital de figuras</translation>
    </message>
    <message>
        <source>20.Manufacturer of Video Tricks Timing system:</source>
        <translation>20.Fabricante del sistema de cronometraje de figuras por vídeo:</translation>
    </message>
    <message>
        <source>Width (CTR 11.4a) at top (m)</source>
        <translation>Anchura (CTR 11.4a) arriba (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (CTR 11.4b,h), left side (m)</source>
        <translation>Borde superior a la línea de 6.50m (CTR 11.4b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Top edge to 7.00m line (CTR 11.4b,h), left side (m)</source>
        <translation>Borde superior a la línea de 7.00m (CTR 11.4b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (CTR 11.4b,h), left side (m)</source>
        <translation>Borde superior a la línea de flotación (CTR 11.4b,h), lado izquierdo (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (CTR 11.4c)   (m)</source>
        <translation>Longitud sumergida desde la línea de 7.00m (CTR 11.4c)   (m)</translation>
    </message>
    <message>
        <source>Apron under water (CTR 11.4g)</source>
        <translation>Faldón bajo el agua (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Apron full length (CTR 11.4g)</source>
        <translation>Faldón en toda su longitud (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Sighting line (CTR 11.4i)</source>
        <translation>Línea de mira (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Secure anchoring (CTR 11.4i)</source>
        <translation>Anclaje seguro (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Apron Angle  (CTR 11.4k) Jump height (m)</source>
        <translation>Ángulo del faldón  (CTR 11.4k) Altura de la rampa (m)</translation>
    </message>
</context>
<context>
    <name>OfficialPosition</name>
    <message>
        <source>Chief Judge</source>
        <translation>Juez principal</translation>
    </message>
    <message>
        <source>Assistant Chief Judge</source>
        <translation>Juez principal adjunto</translation>
    </message>
    <message>
        <source>Homologator</source>
        <translation>Homologador</translation>
    </message>
    <message>
        <source>Assistant Homologator</source>
        <translation>Homologador adjunto</translation>
    </message>
    <message>
        <source>Technical Officer</source>
        <translation>Delegado técnico</translation>
    </message>
    <message>
        <source>Operation officer</source>
        <translation>Responsable de operaciones</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculador</translation>
    </message>
    <message>
        <source>Assistant Calculator</source>
        <translation>Calculador adjunto</translation>
    </message>
    <message>
        <source>Judges</source>
        <translation>Jueces</translation>
    </message>
    <message>
        <source>Chief Driver</source>
        <translation>Piloto principal</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotos</translation>
    </message>
    <message>
        <source>Video Trick Timers</source>
        <translation>Cronometradores de vídeo de figuras</translation>
    </message>
    <message>
        <source>Computer Operators</source>
        <translation>Operadores informáticos</translation>
    </message>
    <message>
        <source>Video Operators</source>
        <translation>Operadores de vídeo</translation>
    </message>
    <message>
        <source>Cable Operators</source>
        <translation>Operadores del cableski</translation>
    </message>
    <message>
        <source>Safety director</source>
        <translation>Director de seguridad</translation>
    </message>
</context>
<context>
    <name>OfficialQualification</name>
    <message>
        <source>Level 4 homologator (Regional)</source>
        <translation>Homologador nivel 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 homologator (National)</source>
        <translation>Homologador nivel 3 (nacional)</translation>
    </message>
    <message>
        <source>Level 2 homologator</source>
        <translation>Homologador nivel 2</translation>
    </message>
    <message>
        <source>Level 1 homologator</source>
        <translation>Homologador nivel 1</translation>
    </message>
    <message>
        <source>Level 4 scorer (Regional)</source>
        <translation>Calculador nivel 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 scorer (National)</source>
        <translation>Calculador nivel 3 (nacional)</translation>
    </message>
    <message>
        <source>Level 2 scorer</source>
        <translation>Calculador nivel 2</translation>
    </message>
    <message>
        <source>Level 1 scorer</source>
        <translation>Calculador nivel 1</translation>
    </message>
    <message>
        <source>Level 4 driver (Regional)</source>
        <translation>Piloto nivel 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 driver (National)</source>
        <translation>Piloto nivel 3 (nacional)</translation>
    </message>
    <message>
        <source>Level 2 driver</source>
        <translation>Piloto nivel 2</translation>
    </message>
    <message>
        <source>Level 1 driver</source>
        <translation>Piloto nivel 1</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional, 2 events)</source>
        <translation>Juez nivel 4 (regional, 2 pruebas)</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional)</source>
        <translation>Juez nivel 4 (regional)</translation>
    </message>
    <message>
        <source>Level 3 judge (National, 2 events)</source>
        <translation>Juez nivel 3 (nacional, 2 pruebas)</translation>
    </message>
    <message>
        <source>Level 3 judge (National)</source>
        <translation>Juez nivel 3 (nacional)</translation>
    </message>
    <message>
        <source>Level 2 judge (2 events)</source>
        <translation>Juez nivel 2 (2 pruebas)</translation>
    </message>
    <message>
        <source>Level 2 judge</source>
        <translation>Juez nivel 2</translation>
    </message>
    <message>
        <source>Level 1 judge (2 events)</source>
        <translation>Juez nivel 1 (2 pruebas)</translation>
    </message>
    <message>
        <source>Level 1 judge</source>
        <translation>Juez nivel 1</translation>
    </message>
    <message>
        <source>Level 3 operation officer</source>
        <translation>Responsable de operaciones nivel 3</translation>
    </message>
    <message>
        <source>Level 2 operation officer</source>
        <translation>Responsable de operaciones nivel 2</translation>
    </message>
    <message>
        <source>Level 1 operation officer</source>
        <translation>Responsable de operaciones nivel 1</translation>
    </message>
</context>
<context>
    <name>SurveyGrid</name>
    <message>
        <source>Station 1</source>
        <translation>Estación 1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Station 3</source>
        <translation>Estación 3</translation>
    </message>
    <message>
        <source>Ø Buoy</source>
        <translation>Ø Boya</translation>
    </message>
    <message>
        <source>Sight Hght</source>
        <translation>Alt. visada</translation>
    </message>
    <message>
        <source>Sts</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Station 2</source>
        <translation>Estación 2</translation>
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
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altitud (m)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Tol Min</source>
        <translation>Tol mín</translation>
    </message>
    <message>
        <source>Tol Max</source>
        <translation>Tol máx</translation>
    </message>
    <message>
        <source>Dist ramp</source>
        <translation>Dist rampa</translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation>Longitudes</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonales</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Anchuras</translation>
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
        <translation>Ángulos cám. de puerta</translation>
    </message>
    <message>
        <source>Gate cam. positions</source>
        <translation>Posiciones cám. de puerta</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Vert.angle</source>
        <translation>Áng. vert.</translation>
    </message>
    <message>
        <source>End course cameras</source>
        <translation>Cámaras fin de campo</translation>
    </message>
    <message>
        <source> %1:s - Y-Axis</source>
        <translation> %1:s - eje Y</translation>
    </message>
    <message>
        <source> %1:s - X-Axis</source>
        <translation> %1:s - eje X</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Ramp angle</source>
        <translation>Ángulo de la rampa</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Campo de salto</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Tricks course</source>
        <translation>Campo de figuras</translation>
    </message>
    <message>
        <source>Carriers distance</source>
        <translation>Distancia entre carros</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Ángulos</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Velocidades</translation>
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
        <translation>El texto</translation>
    </message>
    <message>
        <source>%1 contains the character &quot;%2&quot;, which a homologation file cannot store (its texts use the Windows-1252 character set).<byte value="xd"/>
<byte value="xd"/>
Please replace it.</source>
        <translation>%1 contiene el carácter &quot;%2&quot;, que un archivo de homologación no puede guardar (sus textos usan el juego de caracteres Windows-1252).<byte value="xd"/>
<byte value="xd"/>
Sustitúyalo.</translation>
    </message>
</context>
<context>
    <name>THomologationPrint</name>
    <message>
        <source>Printing in progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
    <message>
        <source>No PDF file name was given.</source>
        <translation>No se indicó ningún nombre de archivo PDF.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>El archivo &quot;%1&quot; es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>La impresora no está imprimiendo</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>Falló la impresión en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>No page is open to draw on</source>
        <translation>No hay ninguna página abierta en la que dibujar</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>Error sending mail (%1).</source>
        <translation>Error al enviar el correo (%1).</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <translation>&quot;%1&quot; es de solo lectura.</translation>
    </message>
    <message>
        <source>%1

File saved.</source>
        <translation>%1

Archivo guardado.</translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Surveys and homologates water-ski tournament sites.</source>
        <translation>Levanta y homologa sitios de competiciones de esquí náutico.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Opens the newest recent file when no file is named.</source>
        <translation>Abre el archivo más reciente cuando no se indica ningún archivo.</translation>
    </message>
    <message>
        <source>The homologation file to open (.hom).</source>
        <translation>El archivo de homologación que se abre (.hom).</translation>
    </message>
</context>
<context>
    <name>TReadingsImportCommand</name>
    <message>
        <source>Import readings</source>
        <translation>Importar lecturas</translation>
    </message>
    <message>
        <source>Recorded jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;All files (*)</source>
        <translation>Trabajos registrados (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1

The readings cannot be imported: %2.</source>
        <translation>%1

No se pueden importar las lecturas: %2.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

No se puede leer el archivo: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <source>The downloaded update is not signed by a trusted publisher.</source>
        <translation>La actualización descargada no está firmada por un editor de confianza.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its publisher.</source>
        <translation>La actualización descargada no está firmada por su editor.</translation>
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
        <translation>Lista de ranking y récord</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Descalzo</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 estaciones</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Estaciones 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Estaciones 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Estaciones 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordenadas X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordenadas GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grados centesimales</translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation>Grados decimales</translation>
    </message>
    <message>
        <source>Min sec degrees</source>
        <translation>Grados min seg</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>&lt;---- Right to left</source>
        <translation>&lt;---- Derecha a izquierda</translation>
    </message>
    <message>
        <source>----&gt; Left to right</source>
        <translation>----&gt; Izquierda a derecha</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horario</translation>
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
        <translation>Perpendicular a la rampa</translation>
    </message>
    <message>
        <source>8 buoys outer center line</source>
        <translation>Línea central exterior de 8 boyas</translation>
    </message>
    <message>
        <source>6 buoys Left to Right --&gt;</source>
        <translation>6 boyas de izquierda a derecha --&gt;</translation>
    </message>
    <message>
        <source>6 buoys Right to Left &lt;--</source>
        <translation>6 boyas de derecha a izquierda &lt;--</translation>
    </message>
    <message>
        <source>Axis reading missing</source>
        <translation>Falta la lectura del eje</translation>
    </message>
    <message>
        <source>Axis reading ok</source>
        <translation>Lectura del eje correcta</translation>
    </message>
    <message>
        <source>%1 is below the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 está por debajo de los límites del nivel %2: %3 a %4 (exacto %5)</translation>
    </message>
    <message>
        <source>%1 is within the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 está dentro de los límites del nivel %2: %3 a %4 (exacto %5)</translation>
    </message>
    <message>
        <source>%1 is above the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 está por encima de los límites del nivel %2: %3 a %4 (exacto %5)</translation>
    </message>
    <message>
        <source>Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5</source>
        <translation>Ranking: las líneas %1 y %2 de las boyas guía están %3 fuera de simetría respecto a %4, permitido %5</translation>
    </message>
    <message>
        <source>Ranking: %1 from the line %2 of the guide buoys, allowed %3</source>
        <translation>Ranking: %1 desde la línea %2 de las boyas guía, permitido %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; no es una fecha y hora válidas</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>El texto</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.</source>
        <translation>%1 contiene un byte NUL en la posición %2; se ignoraron los %3 bytes a partir de ahí.</translation>
    </message>
    <message>
        <source>%1 does not end with a line end: it may have been cut short.</source>
        <translation>%1 no termina con un fin de línea: puede haberse cortado.</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Torres</translation>
    </message>
    <message>
        <source>Guide buoys</source>
        <translation>Boyas guía</translation>
    </message>
    <message>
        <source>Gate buoys</source>
        <translation>Boyas de puerta</translation>
    </message>
    <message>
        <source>Skier buoys</source>
        <translation>Boyas del esquiador</translation>
    </message>
    <message>
        <source>Jump box buoys</source>
        <translation>Boyas de la caja de salto</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: es una carpeta</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is not a regular file</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it cannot be opened</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: no se puede abrir</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: read error</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: error de lectura</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: no file name given</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the folder &quot;%2&quot; does not exist</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: la carpeta &quot;%2&quot; no existe</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: &quot;%2&quot; is not a folder</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: &quot;%2&quot; no es una carpeta</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a folder</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: es una carpeta</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is not a regular file</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the file is read-only</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: cannot create a temporary file in &quot;%2&quot;: %3</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: no se puede crear un archivo temporal en &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the disk takes no more data</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: el disco no admite más datos</translation>
    </message>
    <message>
        <source>No free name for a copy of &quot;%1&quot; in its folder.</source>
        <translation>No hay ningún nombre libre para una copia de &quot;%1&quot; en su carpeta.</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a link to &quot;%2&quot;, which does not exist</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: es un enlace a &quot;%2&quot;, que no existe</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2. The file as it was is kept in &quot;%3&quot;</source>
        <translation>No se puede guardar el archivo &quot;%1&quot;: %2. El archivo tal como estaba se conserva en &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>El archivo no contiene texto.</translation>
    </message>
    <message>
        <source>Its first line is no header of at least four column names separated by &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Su primera línea no es un encabezado de al menos cuatro nombres de columna separados por &quot;;&quot; o &quot;,&quot;.</translation>
    </message>
    <message>
        <source>Its header has no &quot;Name&quot; or &quot;Buoy&quot; column.</source>
        <translation>Su encabezado no tiene columna &quot;Name&quot; ni &quot;Buoy&quot;.</translation>
    </message>
    <message>
        <source>Its header names no readings: &quot;Station1&quot; to &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; and &quot;Y&quot;, or &quot;Latitude&quot; and &quot;Longitude&quot;.</source>
        <translation>Su encabezado no nombra lecturas: &quot;Station1&quot; a &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; e &quot;Y&quot;, o &quot;Latitude&quot; y &quot;Longitude&quot;.</translation>
    </message>
    <message>
        <source>None of its lines names a point of this course.</source>
        <translation>Ninguna de sus líneas nombra un punto de este campo.</translation>
    </message>
    <message>
        <source>Read as %1: the text after &apos;%2&apos; was ignored</source>
        <translation>Leído como %1: se ignoró el texto después de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Read as %1: the text before &apos;%2&apos; was ignored</source>
        <translation>Leído como %1: se ignoró el texto antes de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Read as %1: the text around &apos;%2&apos; was ignored</source>
        <translation>Leído como %1: se ignoró el texto alrededor de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for a survey value: read as no value</source>
        <translation>&apos;%1&apos; es demasiado grande para un valor del levantamiento: leído como sin valor</translation>
    </message>
    <message>
        <source>Buoy diameter %1 cm: expected from %2 to %3 cm</source>
        <translation>Diámetro de boya %1 cm: se esperaba de %2 a %3 cm</translation>
    </message>
    <message>
        <source>Sight height %1 cm: expected from %2 to %3 cm</source>
        <translation>Altura de visada %1 cm: se esperaba de %2 a %3 cm</translation>
    </message>
    <message>
        <source>Height %1 m: expected from %2 to %3 m</source>
        <translation>Altura %1 m: se esperaba de %2 a %3 m</translation>
    </message>
    <message>
        <source>Height of the camera or tower above the water, in metres</source>
        <translation>Altura de la cámara o de la torre sobre el agua, en metros</translation>
    </message>
    <message>
        <source>Every point lies more than 1 km from the instrument&apos;s position (%1; %2): the buoy radius is added away from it. Is the instrument&apos;s position missing?</source>
        <translation>Todos los puntos están a más de 1 km de la posición del instrumento (%1; %2): el radio de la boya se suma en sentido opuesto a esa posición. ¿Falta la posición del instrumento?</translation>
    </message>
    <message>
        <source>%1 points imported: %2</source>
        <translation>%1 puntos importados: %2</translation>
    </message>
    <message>
        <source>Readings cleared, taken in another survey mode: %1</source>
        <translation>Lecturas borradas, tomadas en otro modo de levantamiento: %1</translation>
    </message>
    <message>
        <source>Not in the file, left unchanged: %1</source>
        <translation>No están en el archivo, sin cambios: %1</translation>
    </message>
    <message>
        <source>%1 is named on lines %2: line %3 was imported</source>
        <translation>%1 aparece en las líneas %2: se importó la línea %3</translation>
    </message>
    <message>
        <source>Line %1 skipped: no point of this course is named &apos;%2&apos;</source>
        <translation>Línea %1 omitida: ningún punto de este campo se llama &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2 fields where the header has %3</source>
        <translation>Línea %1 omitida: %2 campos donde el encabezado tiene %3</translation>
    </message>
    <message>
        <source>The date must have the format dd/mm/yyyy.</source>
        <translation>La fecha debe tener el formato dd/mm/aaaa.</translation>
    </message>
    <message>
        <source>This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and cannot be edited.</source>
        <translation>Este dosier tiene %1 líneas, menos que las %2 de un formulario completo: se muestra tal como está guardado y no se puede editar.</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Nivel de homologación</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Modo de cálculo</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modo de homologación</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Eje X:</translation>
    </message>
    <message>
        <source>Checks not met</source>
        <translation>Comprobaciones no cumplidas</translation>
    </message>
    <message>
        <source>All checks met.</source>
        <translation>Se cumplen todas las comprobaciones.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>outside its limits</source>
        <translation>fuera de sus límites</translation>
    </message>
    <message>
        <source>allowed %1 to %2</source>
        <translation>permitido de %1 a %2</translation>
    </message>
    <message>
        <source>allowed %1 to %2 (nominal %3)</source>
        <translation>permitido de %1 a %2 (nominal %3)</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>como mínimo %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>at most %1, right and left heights at most %2 apart</source>
        <translation>como máximo %1, con una diferencia máxima de %2 entre las alturas derecha e izquierda</translation>
    </message>
    <message>
        <source>allowed %1 to %2, the two sides at most %3 apart</source>
        <translation>permitido de %1 a %2, con una diferencia máxima de %3 entre los dos lados</translation>
    </message>
    <message>
        <source>within 0.5 m of half the length to the 7.00 m line</source>
        <translation>a menos de 0.5 m de la mitad de la longitud hasta la línea de 7.00 m</translation>
    </message>
    <message>
        <source>Ramp %1, right side, height</source>
        <translation>Rampa %1, lado derecho, altura</translation>
    </message>
    <message>
        <source>Ramp %1, right side, length</source>
        <translation>Rampa %1, lado derecho, longitud</translation>
    </message>
    <message>
        <source>Ramp %1, right side, ratio</source>
        <translation>Rampa %1, lado derecho, relación</translation>
    </message>
    <message>
        <source>Ramp %1, left side, height</source>
        <translation>Rampa %1, lado izquierdo, altura</translation>
    </message>
    <message>
        <source>Ramp %1, left side, length</source>
        <translation>Rampa %1, lado izquierdo, longitud</translation>
    </message>
    <message>
        <source>Ramp %1, left side, ratio</source>
        <translation>Rampa %1, lado izquierdo, relación</translation>
    </message>
</context>
<context>
    <name>zandavo::CorrectionsPrint</name>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Moves that bring each point to its exact place (metres); along: towards the axis end, across: towards the boat path.</source>
        <translation>Desplazamientos a la posición exacta (m); longit.: hacia el final del eje, transv.: hacia la trayectoria de la lancha.</translation>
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
        <translation>Transv.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Bearing °</source>
        <translation>Azimut °</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Medidas corregidas</translation>
    </message>
    <message>
        <source>Every point is at its exact place.</source>
        <translation>Todos los puntos están en su posición exacta.</translation>
    </message>
    <message>
        <source>Setting-out sheet</source>
        <translation>Hoja de replanteo</translation>
    </message>
    <message>
        <source>Horizontal angles (%1) and horizontal distances (m) to the exact places.</source>
        <translation>Ángulos horizontales (%1) y distancias horizontales (m) hacia las posiciones exactas.</translation>
    </message>
    <message>
        <source>Station %1 at X %2, Y %3</source>
        <translation>Estación %1 en X %2, Y %3</translation>
    </message>
    <message>
        <source>: zero direction as in the survey</source>
        <translation>: dirección cero como en el levantamiento</translation>
    </message>
    <message>
        <source>: sight station %1 and set the reading to %2</source>
        <translation>: visar la estación %1 y poner la lectura a %2</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Ángulo Est%1</translation>
    </message>
    <message>
        <source>St%1 distance</source>
        <translation>Distancia Est%1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Drift of every point in the course&apos;s axes (metres), then the verdicts that changed.</source>
        <translation>Deriva de cada punto en los ejes del campo (metros) y después los resultados que cambiaron.</translation>
    </message>
    <message>
        <source>X before</source>
        <translation>X antes</translation>
    </message>
    <message>
        <source>Y before</source>
        <translation>Y antes</translation>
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
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>failed (severity %1)</source>
        <translation>no conforme (gravedad %1)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Verdict before</source>
        <translation>Resultado antes</translation>
    </message>
    <message>
        <source>Verdict after</source>
        <translation>Resultado después</translation>
    </message>
    <message>
        <source>No verdict changed.</source>
        <translation>Ningún resultado ha cambiado.</translation>
    </message>
</context>
<context>
    <name>zandavo::OfficialsPrint</name>
    <message>
        <source>Position</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Official name</source>
        <translation>Nombre del oficial</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Cual.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>License/Id</source>
        <translation>Licencia/Id</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuras</translation>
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
        <translation>INFORME DEL JUEZ PRINCIPAL Y DE LOS OFICIALES</translation>
    </message>
    <message>
        <source>Chief Judge and panel Officials to subscribe:</source>
        <translation>Firma del juez principal y de los oficiales del panel:</translation>
    </message>
    <message>
        <source>&quot;I certify compliance with all IWWF and E&amp;A Rules governing the competition.</source>
        <translation>«Certifico el cumplimiento de todas las reglas de la IWWF y de E&amp;A que rigen la competición.</translation>
    </message>
    <message>
        <source>I am satisfied with the conduct of the event.&quot;</source>
        <translation>Estoy satisfecho con el desarrollo del evento.»</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Rope deviations</source>
        <translation>Desviaciones de las cuerdas</translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation>Altura A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Altura B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Altura C :</translation>
    </message>
</context>
<context>
    <name>zandavo::SurveyPrint</name>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Fecha y hora del levantamiento</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>%1 of %2 measures within tolerance</source>
        <translation>%1 de %2 medidas dentro de la tolerancia</translation>
    </message>
    <message>
        <source>; %1 outside:</source>
        <translation>; %1 fuera:</translation>
    </message>
    <message>
        <source>Key: XX beside a measure: outside its limits; grey row: outside, of severity 1 (orange on screen); black row: outside, of severity 2 (yellow on screen). XX beside a circle: error circle above 0.10 m. A bar under a reading: 0.5 mm for every change after the first. Lengths in metres; angles in degrees (°) unless the column says otherwise.</source>
        <translation>Leyenda: XX junto a una medida: fuera de sus límites; fila gris: fuera, de gravedad 1 (naranja en pantalla); fila negra: fuera, de gravedad 2 (amarilla en pantalla). XX junto a un círculo: círculo de error superior a 0.10 m. Una barra bajo una lectura: 0.5 mm por cada cambio tras el primero. Longitudes en metros; ángulos en grados (°) salvo que la columna indique otra cosa.</translation>
    </message>
    <message>
        <source>Jump direction: %1</source>
        <translation>Dirección del salto: %1</translation>
    </message>
    <message>
        <source>Cable direction: %1</source>
        <translation>Sentido del cable: %1</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance: %1</source>
        <translation>Sumar el radio de la boya a la distancia polar: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Options: %1</source>
        <translation>Opciones: %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Comentarios: %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TAboutBox</name>
    <message>
        <source>Copyright © Vantrel. All rights reserved.</source>
        <translation>Copyright © Vantrel. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zandavo::TAssistantCommands</name>
    <message>
        <source>S&amp;tart assistant...</source>
        <translation>Asistente de &amp;inicio...</translation>
    </message>
    <message>
        <source>Show the start assistant</source>
        <translation>Mostrar el asistente de inicio</translation>
    </message>
    <message>
        <source>&amp;New file assistant...</source>
        <translation>Asistente de &amp;nuevo archivo...</translation>
    </message>
    <message>
        <source>Create a new homologation file with the assistant</source>
        <translation>Crear un nuevo archivo de homologación con el asistente</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check online if an update is available</source>
        <translation>Comprobar en línea si hay una actualización disponible</translation>
    </message>
    <message>
        <source>&amp;Mail to ...</source>
        <translation>Enviar por &amp;correo a ...</translation>
    </message>
    <message>
        <source>Mail this file to someone</source>
        <translation>Enviar este archivo por correo a alguien</translation>
    </message>
    <message>
        <source>Mail to &amp;IWWF ...</source>
        <translation>Enviar a &amp;IWWF ...</translation>
    </message>
    <message>
        <source>Mail this file to IWWF</source>
        <translation>Enviar este archivo a la IWWF</translation>
    </message>
    <message>
        <source>Mail to &amp;E&amp;&amp;A ...</source>
        <translation>Enviar a &amp;E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to E&amp;A conf. ...</source>
        <translation>Enviar este archivo a la conf. E&amp;A ...</translation>
    </message>
    <message>
        <source>Mail to IWWF &amp;and E&amp;&amp;A ...</source>
        <translation>Enviar a IWWF &amp;y E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to both IWWF and E&amp;A</source>
        <translation>Enviar este archivo a la IWWF y a E&amp;A</translation>
    </message>
    <message>
        <source>&amp;Mail this file to</source>
        <translation>&amp;Enviar este archivo a</translation>
    </message>
    <message>
        <source>This file has never been saved. Save it before mailing it.</source>
        <translation>Este archivo nunca se ha guardado. Guárdelo antes de enviarlo.</translation>
    </message>
    <message>
        <source>Homologation Dossier %1</source>
        <translation>Dosier de homologación %1</translation>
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
        <translation>Longitudinal (m)</translation>
    </message>
    <message>
        <source>Across (m)</source>
        <translation>Transversal (m)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distancia (m)</translation>
    </message>
    <message>
        <source>Bearing (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Medidas corregidas</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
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
No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program (process %2).<byte value="xd"/>
<byte value="xd"/>
Changes saved from two windows overwrite each other.</source>
        <translation>%1 está abierto en otra ventana de este programa (proceso %2).<byte value="xd"/>
<byte value="xd"/>
Los cambios guardados desde dos ventanas se sobrescriben entre sí.</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Cambiar a esa ventana</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Abrir en &amp;solo lectura</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>Abrir de &amp;todos modos</translation>
    </message>
    <message>
        <source>That window does not answer.</source>
        <translation>Esa ventana no responde.</translation>
    </message>
    <message>
        <source> (recovered).hom</source>
        <translation> (recuperado).hom</translation>
    </message>
    <message>
        <source>The recovered copy was not written completely: part of your changes may be missing.<byte value="xd"/>
<byte value="xd"/>
Saving over %1 will ask whether to keep a copy of it.</source>
        <translation>La copia recuperada no se escribió por completo: puede faltar parte de sus cambios.<byte value="xd"/>
<byte value="xd"/>
Al guardar sobre %1 se le preguntará si desea conservar una copia.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was not read completely: saving over it will ask whether to keep a copy of the original.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
El archivo no se leyó por completo: al guardar sobre él se le preguntará si desea conservar una copia del original.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has been modified.<byte value="xd"/>
<byte value="xd"/>
Do you want to save the modifications ?</source>
        <translation>El archivo &apos;%1&apos; ha sido modificado.<byte value="xd"/>
<byte value="xd"/>
¿Desea guardar las modificaciones?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 fue modificado por otro programa desde que lo abrió.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>%1 was not read completely. Saving will replace it with what was read. Keep a copy of the original?</source>
        <translation>%1 no se leyó por completo. Al guardar se sustituirá por lo que se leyó. ¿Conservar una copia del original?</translation>
    </message>
    <message>
        <source>The original was kept as %1.</source>
        <translation>El original se conservó como %1.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program too.</source>
        <translation>%1 también está abierto en otra ventana de este programa.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Archivos de homologación (*.hom)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Reload it?</source>
        <translation>%1 fue modificado por otro programa desde que lo abrió. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Conservar esta versión</translation>
    </message>
</context>
<context>
    <name>zandavo::TEditHistory</name>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>Edición de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormAudioSlalomRopes</name>
    <message>
        <source>maximum 1,04 m</source>
        <translation>máximo 1,04 m</translation>
    </message>
    <message>
        <source>exact 1,01 m</source>
        <translation>exacto 1,01 m</translation>
    </message>
    <message>
        <source>minimum 0,98 m</source>
        <translation>mínimo 0,98 m</translation>
    </message>
    <message>
        <source>rope length 1,825 m</source>
        <translation>longitud de la cuerda 1,825 m</translation>
    </message>
    <message>
        <source>Audi Slalom Ropes</source>
        <translation>Cuerdas del slalom audio</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Audio slalom rope deviations</source>
        <translation>Desviaciones de las cuerdas del slalom audio</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormBuoyDiam</name>
    <message>
        <source>Buoy diameter</source>
        <translation>Diámetro de boya</translation>
    </message>
    <message>
        <source> Shape </source>
        <translation> Forma </translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation>Boya esférica</translation>
    </message>
    <message>
        <source>Cylindrical buoy</source>
        <translation>Boya cilíndrica</translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation>Diámetro :</translation>
    </message>
    <message>
        <source>Sighting height :</source>
        <translation>Altura de visada :</translation>
    </message>
    <message>
        <source>(above water)</source>
        <translation>(sobre el agua)</translation>
    </message>
    <message>
        <source>Radius at sighting height :</source>
        <translation>Radio a la altura de visada :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>Check for update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check online if an update is available.
You have to allow Zandavo to access internet.</source>
        <translation>Comprobar en línea si hay una actualización disponible.
Debe permitir que Zandavo acceda a Internet.</translation>
    </message>
    <message>
        <source>check for update on programm start</source>
        <translation>buscar actualizaciones al iniciar el programa</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>What&apos;s new...</source>
        <translation>Novedades...</translation>
    </message>
    <message>
        <source>Zandavo download page...</source>
        <translation>Página de descarga de Zandavo...</translation>
    </message>
    <message>
        <source>Your version :</source>
        <translation>Su versión :</translation>
    </message>
    <message>
        <source>Latest version :</source>
        <translation>Última versión :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Download update...</source>
        <translation>Descargar la actualización...</translation>
    </message>
    <message>
        <source>Install update...</source>
        <translation>Instalar la actualización...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error: version information not available.</source>
        <translation>Error: información de versión no disponible.</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Hay una nueva versión disponible.</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>Ya tiene la última versión.</translation>
    </message>
    <message>
        <source>The update server gives an installer name that cannot be used: %1</source>
        <translation>El servidor de actualizaciones indica un nombre de instalador que no se puede usar: %1</translation>
    </message>
    <message>
        <source>downloading update %1 ...</source>
        <translation>descargando la actualización %1 ...</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Conexión interrumpida a petición</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Descarga terminada.</translation>
    </message>
    <message>
        <source>Do you want to exit Zandavo and install update %1 ?</source>
        <translation>¿Desea salir de Zandavo e instalar la actualización %1?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCorrections</name>
    <message>
        <source>Fixing the course</source>
        <translation>Corrección del campo</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Setting-out</source>
        <translation>Replanteo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Save pages as PDF...</source>
        <translation>Guardar páginas como PDF...</translation>
    </message>
    <message>
        <source>Save pages as PDF</source>
        <translation>Guardar páginas como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Moves in metres that bring each point to its exact place: along the axis towards its end, across towards the boat path. Coloured rows are needed for a failing measure.</source>
        <translation>Desplazamientos en metros que llevan cada punto a su posición exacta: a lo largo del eje hacia su final, transversalmente hacia la trayectoria de la lancha. Las filas coloreadas son necesarias para una medida que no cumple.</translation>
    </message>
    <message>
        <source>Earlier survey:</source>
        <translation>Levantamiento anterior:</translation>
    </message>
    <message>
        <source>Setting-out angles need a survey from stations or a polar survey.</source>
        <translation>Los ángulos de replanteo necesitan un levantamiento desde estaciones o un levantamiento polar.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>St%1: sight St%2 and set %3</source>
        <translation>Est%1: visar Est%2 y marcar %3</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Ángulo Est%1</translation>
    </message>
    <message>
        <source>St%1 distance (m)</source>
        <translation>Distancia Est%1 (m)</translation>
    </message>
    <message>
        <source>Angles in %1 to the exact places. %2</source>
        <translation>Ángulos en %1 hacia las posiciones exactas. %2</translation>
    </message>
    <message>
        <source>Point / measure</source>
        <translation>Punto / medida</translation>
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
        <translation>Distancia (m)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>no conforme</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDossier2026</name>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Competición</translation>
    </message>
    <message>
        <source>&amp;Boat checklist</source>
        <translation>Control de &amp;lancha</translation>
    </message>
    <message>
        <source>&amp;Slalom checklist</source>
        <translation>Control de &amp;slalom</translation>
    </message>
    <message>
        <source>&amp;Tricks checkList</source>
        <translation>Control de &amp;figuras</translation>
    </message>
    <message>
        <source>&amp;Jump checklist</source>
        <translation>Control de sal&amp;to</translation>
    </message>
    <message>
        <source>Jump setup</source>
        <translation>Configuración del salto</translation>
    </message>
    <message>
        <source>Checklist &amp;1</source>
        <translation>Control &amp;1</translation>
    </message>
    <message>
        <source>Checklist &amp;2</source>
        <translation>Control &amp;2</translation>
    </message>
    <message>
        <source>Checklist &amp;3</source>
        <translation>Control &amp;3</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Con&amp;trol</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Salto</translation>
    </message>
    <message>
        <source>&amp;Measurement</source>
        <translation>&amp;Medición</translation>
    </message>
    <message>
        <source>&amp;Ramp setting</source>
        <translation>&amp;Ajuste de la rampa</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <source>&amp;Notice</source>
        <translation>A&amp;viso</translation>
    </message>
    <message>
        <source>&amp;Dossier</source>
        <translation>&amp;Dosier</translation>
    </message>
    <message>
        <source>&amp;&lt; Previous</source>
        <translation>&amp;&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &amp;&gt;</source>
        <translation>Siguiente &amp;&gt;</translation>
    </message>
    <message>
        <source>If checked and any variation to the rules put an X and explain in &quot;Remarks&quot; section.
If checked and all according to rules put OK. Not applicable is NA.</source>
        <translation>Si se ha comprobado y hay alguna variación respecto a las reglas, ponga una X y explíquela en la sección &quot;Observaciones&quot;.
Si se ha comprobado y todo es conforme a las reglas, ponga OK. No aplicable es NA.</translation>
    </message>
    <message>
        <source>Jump ramp measurement</source>
        <translation>Medición de la rampa de salto</translation>
    </message>
    <message>
        <source>Video Jump measurement setup</source>
        <translation>Configuración de la medición de salto por vídeo</translation>
    </message>
    <message>
        <source>Ramp setting</source>
        <translation>Ajuste de la rampa</translation>
    </message>
    <message>
        <source>Homologator&apos;s and Chief Judge recommendation to Tournament Council</source>
        <translation>Recomendación del homologador y del juez principal al Consejo del torneo</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Récord,  L-Lista de ranking,  M-Lista de ranking limitada,  N-Normal (no apto para lista),  F-Federal,  G-Regional,  X-No homologado</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Récord,  L-Lista de ranking,  N-Normal (no apto para lista),  F-Federal,  G-Regional,  X-No homologado</translation>
    </message>
    <message>
        <source>Ramp Setting Right side</source>
        <translation>Ajuste de la rampa, lado derecho</translation>
    </message>
    <message>
        <source>Ramp Setting Left side</source>
        <translation>Ajuste de la rampa, lado izquierdo</translation>
    </message>
    <message>
        <source>HOMOLOGATOR&apos;S REMARKS</source>
        <translation>OBSERVACIONES DEL HOMOLOGADOR</translation>
    </message>
    <message>
        <source>Remarks :</source>
        <translation>Observaciones :</translation>
    </message>
    <message>
        <source>Print notice</source>
        <translation>Imprimir aviso</translation>
    </message>
    <message>
        <source>Export notice to PDF...</source>
        <translation>Exportar aviso a PDF...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Export notice to PDF</source>
        <translation>Exportar aviso a PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>File Reading error: Invalid format
%1</source>
        <translation>Error de lectura del archivo: formato no válido
%1</translation>
    </message>
    <message>
        <source>%1 - Homologation notice</source>
        <translation>%1 - Aviso de homologación</translation>
    </message>
    <message>
        <source>The remarks</source>
        <translation>Las observaciones</translation>
    </message>
    <message>
        <source>The dossier</source>
        <translation>El dosier</translation>
    </message>
    <message>
        <source>Homologator&apos;s name and E-mail</source>
        <translation>Nombre y correo electrónico del homologador</translation>
    </message>
    <message>
        <source>Chief Judge&apos;s name and E-mail</source>
        <translation>Nombre y correo electrónico del juez principal</translation>
    </message>
    <message>
        <source>Scorer&apos;s name and E-mail</source>
        <translation>Nombre y correo electrónico del calculador</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDraw</name>
    <message>
        <source>%1 - Schema</source>
        <translation>%1 - Croquis</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormH</name>
    <message>
        <source>Next flagged measure</source>
        <translation>Siguiente medida señalada</translation>
    </message>
    <message>
        <source>Previous flagged measure</source>
        <translation>Anterior medida señalada</translation>
    </message>
    <message>
        <source>Fixing the course...</source>
        <translation>Corrección del campo...</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Nivel de homologación</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Modo de cálculo</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modo de homologación</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Eje X:</translation>
    </message>
    <message>
        <source>Jump direction :</source>
        <translation>Dirección del salto :</translation>
    </message>
    <message>
        <source>Cable direction :</source>
        <translation>Sentido del cable :</translation>
    </message>
    <message>
        <source>Ropes/speeds...</source>
        <translation>Cuerdas/velocidades...</translation>
    </message>
    <message>
        <source>Ropes...</source>
        <translation>Cuerdas...</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Add buoy radius</source>
        <translation>Sumar el radio de la boya</translation>
    </message>
    <message>
        <source>check for prismless theodolite</source>
        <translation>marcar para teodolito sin prisma</translation>
    </message>
    <message>
        <source>to polar distance</source>
        <translation>a la distancia polar</translation>
    </message>
    <message>
        <source>Instrument position (m)</source>
        <translation>Posición del instrumento (m)</translation>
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
        <translation>Donde estaba el instrumento, en el sistema de las coordenadas: el radio de la boya se suma alejándose de él</translation>
    </message>
    <message>
        <source>Guide buoy diameter...</source>
        <translation>Diámetro de las boyas guía...</translation>
    </message>
    <message>
        <source>Slalom buoy diameter...</source>
        <translation>Diámetro de las boyas de slalom...</translation>
    </message>
    <message>
        <source>Jump box buoy diameter...</source>
        <translation>Diámetro de las boyas de la caja de salto...</translation>
    </message>
    <message>
        <source>Gate buoy diameter...</source>
        <translation>Diámetro de las boyas de puerta...</translation>
    </message>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Fecha y hora del levantamiento</translation>
    </message>
    <message>
        <source>Survey comments</source>
        <translation>Comentarios del levantamiento</translation>
    </message>
    <message>
        <source>in centimetres; a value below 1 is taken as metres (0.22 is 22 cm)</source>
        <translation>en centímetros; un valor inferior a 1 se toma como metros (0.22 son 22 cm)</translation>
    </message>
    <message>
        <source>Buoy diameter, %1</source>
        <translation>Diámetro de la boya, %1</translation>
    </message>
    <message>
        <source>Sight height: where the beam meets the buoy above the water, %1; on the rows of cameras and towers, their height above the water in metres</source>
        <translation>Altura de visada: donde la visual toca la boya por encima del agua, %1; en las filas de cámaras y torres, su altura sobre el agua en metros</translation>
    </message>
    <message>
        <source>%1

Points cannot be imported into meter tables.</source>
        <translation>%1

No se pueden importar puntos en las tablas de medición.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

No se puede leer el archivo: %2</translation>
    </message>
    <message>
        <source>%1

The points of this file cannot be imported. %2</source>
        <translation>%1

No se pueden importar los puntos de este archivo. %2</translation>
    </message>
    <message>
        <source>%1

These points are named on more than one line: %2.

Yes imports the first line of each, No the last one.</source>
        <translation>%1

Estos puntos aparecen en más de una línea: %2.

Sí importa la primera línea de cada uno, No la última.</translation>
    </message>
    <message>
        <source>The points table</source>
        <translation>La tabla de puntos</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 holds a reading already. Replace it with the reading received?</source>
        <translation>%1 ya tiene una lectura. ¿Sustituirla por la lectura recibida?</translation>
    </message>
    <message>
        <source>A comment line is too long to edit here: it is shown cut and kept unchanged.</source>
        <translation>Una línea de comentario es demasiado larga para editarla aquí: se muestra cortada y se conserva sin cambios.</translation>
    </message>
    <message>
        <source>1 cell was not read whole: it is marked.</source>
        <translation>1 celda no se leyó entera: está marcada.</translation>
    </message>
    <message>
        <source>%1 cells were not read whole: they are marked.</source>
        <translation>%1 celdas no se leyeron enteras: están marcadas.</translation>
    </message>
    <message>
        <source>The pasted text is wider than the columns shown: some of its values would go into hidden columns (%1). Paste anyway?</source>
        <translation>El texto pegado es más ancho que las columnas visibles: algunos de sus valores irían a columnas ocultas (%1). ¿Pegar de todos modos?</translation>
    </message>
    <message>
        <source>The survey comments</source>
        <translation>Los comentarios del levantamiento</translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation>Homologación</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormJury</name>
    <message>
        <source>Official list - Waterski</source>
        <translation>Lista de oficiales - Esquí náutico</translation>
    </message>
    <message>
        <source>Official list - Disabled</source>
        <translation>Lista de oficiales - Adaptado</translation>
    </message>
    <message>
        <source>Official list - Cableski</source>
        <translation>Lista de oficiales - Cableski</translation>
    </message>
    <message>
        <source>Official list - Barefoot</source>
        <translation>Lista de oficiales - Descalzo</translation>
    </message>
    <message>
        <source>Search officials in world wide database</source>
        <translation>Buscar oficiales en la base de datos mundial</translation>
    </message>
    <message>
        <source>The officials list</source>
        <translation>La lista de oficiales</translation>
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
        <translation>Pulse Iniciar para leer ángulos del teodolito.
Deje esta ventana abierta y haga clic en la línea (o celda) 
donde desea que vaya la lectura.

Pulse &apos;send&apos; en su teodolito para enviar la lectura a la línea seleccionada.</translation>
    </message>
    <message>
        <source>Serial port reading</source>
        <translation>Lectura por puerto serie</translation>
    </message>
    <message>
        <source>Edit .theo file</source>
        <translation>Editar el archivo .theo</translation>
    </message>
    <message>
        <source>Refresh COM port list</source>
        <translation>Actualizar la lista de puertos COM</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Abrir en el Explorador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Next row after each reading</source>
        <translation>Fila siguiente tras cada lectura</translation>
    </message>
    <message>
        <source>After a reading, the next one goes to the row below</source>
        <translation>Tras una lectura, la siguiente va a la fila de abajo</translation>
    </message>
    <message>
        <source>Save received data...</source>
        <translation>Guardar los datos recibidos...</translation>
    </message>
    <message>
        <source>Theodolite :</source>
        <translation>Teodolito :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Puerto :</translation>
    </message>
    <message>
        <source>Received data :</source>
        <translation>Datos recibidos :</translation>
    </message>
    <message>
        <source>No theodolite selected.</source>
        <translation>No se ha seleccionado ningún teodolito.</translation>
    </message>
    <message>
        <source>Theodolite configuration file not found.</source>
        <translation>No se encuentra el archivo de configuración del teodolito.</translation>
    </message>
    <message>
        <source>The theodolite configuration gives neither an end text (End) nor a record length (Length) in its [Data] section, so no reading can be cut from the data received.</source>
        <translation>La configuración del teodolito no indica ni un texto final (End) ni una longitud de registro (Length) en su sección [Data], por lo que no se puede extraer ninguna lectura de los datos recibidos.</translation>
    </message>
    <message>
        <source>No response from theodolite</source>
        <translation>El teodolito no responde</translation>
    </message>
    <message>
        <source>Receiving data from &apos;%1&apos; at %2 bps :</source>
        <translation>Recibiendo datos de &apos;%1&apos; a %2 bps :</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) ignored</source>
        <translation>
            <numerusform>%n registro ignorado</numerusform>
            <numerusform>%n registros ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not placed</source>
        <translation>%1: no colocado</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>The theodolite configuration file &apos;%1&apos; cannot be copied to &apos;%2&apos;.</source>
        <translation>No se puede copiar el archivo de configuración del teodolito &apos;%1&apos; en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;.</source>
        <translation>No se puede abrir &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Save received data</source>
        <translation>Guardar los datos recibidos</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The received data</source>
        <translation>Los datos recibidos</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>No se puede guardar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Archivo guardado.</translation>
    </message>
    <message>
        <source>Do you want to close the communication with the theodolite ?</source>
        <translation>¿Desea cerrar la comunicación con el teodolito?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormStart</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;What&apos;s new...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Novedades...&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Files recently used</source>
        <translation>Archivos usados recientemente</translation>
    </message>
    <message>
        <source>or create a new homologation file</source>
        <translation>o cree un nuevo archivo de homologación</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Su versión está actualizada.</translation>
    </message>
    <message>
        <source>New version %1 is available.</source>
        <translation>La nueva versión %1 está disponible.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Descargar...</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormTsk</name>
    <message>
        <source>Height A :</source>
        <translation>Altura A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Altura B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Altura C :</translation>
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
        <translation>Distancias :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The ropes and speeds</source>
        <translation>Las cuerdas y velocidades</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>New homologation file assistant</source>
        <translation>Asistente de nuevo archivo de homologación</translation>
    </message>
    <message>
        <source>Waterski classic</source>
        <translation>Esquí náutico clásico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Adaptado</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Cableski</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Descalzo</translation>
    </message>
    <message>
        <source>Homologation dossier &amp;&amp; official list</source>
        <translation>Dosier de homologación y lista de oficiales</translation>
    </message>
    <message>
        <source>Slalom course</source>
        <translation>Campo de slalom</translation>
    </message>
    <message>
        <source>8 buoys slalom course</source>
        <translation>Campo de slalom de 8 boyas</translation>
    </message>
    <message>
        <source>Trick course</source>
        <translation>Campo de figuras</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Campo de salto</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 estaciones</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Estaciones 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Estaciones 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Estaciones 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordenadas X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordenadas GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grados centesimales</translation>
    </message>
    <message>
        <source>Decimal Degres</source>
        <translation>Grados decimales</translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation>Grados min seg</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ranking List</source>
        <translation>Lista de ranking</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance</source>
        <translation>Sumar el radio de la boya a la distancia polar</translation>
    </message>
    <message>
        <source>check it for prismless theodolite</source>
        <translation>márquelo para teodolito sin prisma</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Modo de homologación</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unidad de ángulo</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Nivel de homologación</translation>
    </message>
    <message>
        <source>Disciplines</source>
        <translation>Disciplinas</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>4 buoys slalom course</source>
        <translation>Campo de slalom de 4 boyas</translation>
    </message>
</context>
<context>
    <name>zandavo::THelpWindow</name>
    <message>
        <source>Zandavo - User guide</source>
        <translation>Zandavo - Guía del usuario</translation>
    </message>
</context>
<context>
    <name>zandavo::THttpClient</name>
    <message>
        <source>The update address %1 is refused: only https:// addresses are used.</source>
        <translation>La dirección de actualización %1 se rechaza: solo se usan direcciones https://.</translation>
    </message>
</context>
<context>
    <name>zandavo::TImportReadingsDialog</name>
    <message>
        <source>Import readings</source>
        <translation>Importar lecturas</translation>
    </message>
    <message>
        <source>%1: %2, set-ups: %3, sightings: %4</source>
        <translation>%1: %2, estacionamientos: %3, visadas: %4</translation>
    </message>
    <message>
        <source>Set-ups of the file and the station each one was:</source>
        <translation>Estacionamientos del archivo y la estación que era cada uno:</translation>
    </message>
    <message>
        <source>Point ids that name no point of the course:</source>
        <translation>Identificadores de punto que no nombran ningún punto del campo:</translation>
    </message>
    <message>
        <source>First sighting</source>
        <translation>Primera visada</translation>
    </message>
    <message>
        <source>Last sighting</source>
        <translation>Última visada</translation>
    </message>
    <message>
        <source>Mean (angles averaged on the circle)</source>
        <translation>Media (ángulos promediados en el círculo)</translation>
    </message>
    <message>
        <source>Point sighted more than once:</source>
        <translation>Punto visado más de una vez:</translation>
    </message>
    <message>
        <source>Readings to write</source>
        <translation>Lecturas a escribir</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Sustituye</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Lines not used</source>
        <translation>Líneas no usadas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Estacionamiento</translation>
    </message>
    <message>
        <source>Sightings</source>
        <translation>Visadas</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>No importado</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation>Estación %1</translation>
    </message>
    <message>
        <source>Id in the file</source>
        <translation>Id en el archivo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Distance %1</source>
        <translation>Distancia %1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>From station %1</source>
        <translation>Desde la estación %1</translation>
    </message>
    <message>
        <source>Readings to write: %1, from %2 sightings. Lines of the file not used: %3.</source>
        <translation>Lecturas a escribir: %1, de %2 visadas. Líneas del archivo no usadas: %3.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLanguageMenu</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The language will change when Zandavo is started again.</source>
        <translation>El idioma cambiará cuando se vuelva a iniciar Zandavo.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLargeNoteView</name>
    <message>
        <source>%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its first %4. It is saved and printed whole.</source>
        <translation>%1 contiene %2, más de lo que admite un editor (%3): se muestra en solo lectura tal como está guardado, sus primeros %4. Se guarda e imprime completo.</translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>New element</source>
        <translation>Nuevo elemento</translation>
    </message>
    <message>
        <source>Only one %1 is allowed.</source>
        <translation>Solo se permite uno: %1.</translation>
    </message>
    <message>
        <source>Do you want to duplicate &apos;%1&apos; ?</source>
        <translation>¿Desea duplicar &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Duplicate element</source>
        <translation>Duplicar elemento</translation>
    </message>
    <message>
        <source>The pasted element</source>
        <translation>El elemento pegado</translation>
    </message>
    <message>
        <source>Paste element</source>
        <translation>Pegar elemento</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;%1&apos; from the dossier ?</source>
        <translation>¿Desea quitar &apos;%1&apos; del dosier?</translation>
    </message>
    <message>
        <source>Do you want to remove %1 elements from the dossier ?</source>
        <translation>¿Desea quitar %1 elementos del dosier?</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>The name of an element cannot contain a line break.</source>
        <translation>El nombre de un elemento no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>The name of an element cannot be empty.</source>
        <translation>El nombre de un elemento no puede estar vacío.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an element: the homologation file uses it for its own settings.</source>
        <translation>&apos;%1&apos; no puede ser el nombre de un elemento: el archivo de homologación lo usa para sus propios ajustes.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>Display options of the element list</source>
        <translation>Opciones de visualización de la lista de elementos</translation>
    </message>
    <message>
        <source>Click to show an element</source>
        <translation>Haga clic para mostrar un elemento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>E&amp;lemento</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dosier</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>New &amp;empty file...</source>
        <translation>Nuevo archivo &amp;vacío...</translation>
    </message>
    <message>
        <source>Create a new homologation file</source>
        <translation>Crear un nuevo archivo de homologación</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open a homologation file</source>
        <translation>Abrir un archivo de homologación</translation>
    </message>
    <message>
        <source>Open recent file</source>
        <translation>Abrir archivo reciente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the current homologation file</source>
        <translation>Cerrar el archivo de homologación actual</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save current homologation file</source>
        <translation>Guardar el archivo de homologación actual</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save current homologation file to another datafile</source>
        <translation>Guardar el archivo de homologación actual en otro archivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;element</source>
        <translation>Imprimir &amp;elemento</translation>
    </message>
    <message>
        <source>Print element</source>
        <translation>Imprimir elemento</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Print &amp;element...</source>
        <translation>Im&amp;primir elemento...</translation>
    </message>
    <message>
        <source>Print current element</source>
        <translation>Imprimir el elemento actual</translation>
    </message>
    <message>
        <source>Print s&amp;ketch...</source>
        <translation>Imprimir &amp;croquis...</translation>
    </message>
    <message>
        <source>Print sketch only</source>
        <translation>Imprimir solo el croquis</translation>
    </message>
    <message>
        <source>&amp;Print file...</source>
        <translation>Imprimir &amp;archivo...</translation>
    </message>
    <message>
        <source>Print the complete homologation file</source>
        <translation>Imprimir el archivo de homologación completo</translation>
    </message>
    <message>
        <source>Print element to PDF...</source>
        <translation>Imprimir elemento en PDF...</translation>
    </message>
    <message>
        <source>Print sketch to PDF...</source>
        <translation>Imprimir croquis en PDF...</translation>
    </message>
    <message>
        <source>Print file to PDF...</source>
        <translation>Imprimir archivo en PDF...</translation>
    </message>
    <message>
        <source>Printer config&amp;uration...</source>
        <translation>Configuración de la &amp;impresora...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Rename element</source>
        <translation>Cambiar el &amp;nombre del elemento</translation>
    </message>
    <message>
        <source>Rename current element</source>
        <translation>Cambiar el nombre del elemento actual</translation>
    </message>
    <message>
        <source>&amp;New element</source>
        <translation>&amp;Nuevo elemento</translation>
    </message>
    <message>
        <source>Create a new element for this dossier</source>
        <translation>Crear un nuevo elemento para este dosier</translation>
    </message>
    <message>
        <source>&amp;Waterski</source>
        <translation>&amp;Esquí náutico</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Adaptado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Adaptado</translation>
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
        <translation>&amp;Descalzo</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Descalzo</translation>
    </message>
    <message>
        <source>Waterski &amp;homologation dossier</source>
        <translation>Dosier de &amp;homologación de esquí náutico</translation>
    </message>
    <message>
        <source>Add a new waterski classic dossier to the file</source>
        <translation>Añadir al archivo un nuevo dosier de esquí náutico clásico</translation>
    </message>
    <message>
        <source>Disabled homologation dossier</source>
        <translation>Dosier de homologación adaptado</translation>
    </message>
    <message>
        <source>Add a new disabled dossier to the file</source>
        <translation>Añadir al archivo un nuevo dosier adaptado</translation>
    </message>
    <message>
        <source>Cableski homologation dossier</source>
        <translation>Dosier de homologación de cableski</translation>
    </message>
    <message>
        <source>Add a new cableski dossier to the file</source>
        <translation>Añadir al archivo un nuevo dosier de cableski</translation>
    </message>
    <message>
        <source>&amp;Official List</source>
        <translation>Lista de &amp;oficiales</translation>
    </message>
    <message>
        <source>Add a waterski classic official list to the file</source>
        <translation>Añadir al archivo una lista de oficiales de esquí náutico clásico</translation>
    </message>
    <message>
        <source>Add a disabled official list to the file</source>
        <translation>Añadir al archivo una lista de oficiales adaptado</translation>
    </message>
    <message>
        <source>Add a cableski official list to the file</source>
        <translation>Añadir al archivo una lista de oficiales de cableski</translation>
    </message>
    <message>
        <source>Add a barefoot official list to the file</source>
        <translation>Añadir al archivo una lista de oficiales de descalzo</translation>
    </message>
    <message>
        <source>Waterski &amp;slalom course</source>
        <translation>Campo de &amp;slalom de esquí náutico</translation>
    </message>
    <message>
        <source>Add a new waterski classic slalom course to the file</source>
        <translation>Añadir al archivo un nuevo campo de slalom de esquí náutico clásico</translation>
    </message>
    <message>
        <source>&amp;8 buoys waterski slalom course</source>
        <translation>Campo de slalom de esquí náutico de &amp;8 boyas</translation>
    </message>
    <message>
        <source>Add a new 8 buoys waterski classic slalom course</source>
        <translation>Añadir un nuevo campo de slalom de esquí náutico clásico de 8 boyas</translation>
    </message>
    <message>
        <source>&amp;Disabled slalom course</source>
        <translation>Campo de slalom &amp;adaptado</translation>
    </message>
    <message>
        <source>Add a new disabled slalom course</source>
        <translation>Añadir un nuevo campo de slalom adaptado</translation>
    </message>
    <message>
        <source>8 buoys disabled slalom course</source>
        <translation>Campo de slalom adaptado de 8 boyas</translation>
    </message>
    <message>
        <source>Add a new 8 buoys disabled slalom course</source>
        <translation>Añadir un nuevo campo de slalom adaptado de 8 boyas</translation>
    </message>
    <message>
        <source>&amp;Audio slalom course</source>
        <translation>Campo de slalom a&amp;udio</translation>
    </message>
    <message>
        <source>Add a new audio slalom course</source>
        <translation>Añadir un nuevo campo de slalom audio</translation>
    </message>
    <message>
        <source>Waterski &amp;trick course</source>
        <translation>Campo de fi&amp;guras de esquí náutico</translation>
    </message>
    <message>
        <source>Add a new waterski classic tricks course to the file</source>
        <translation>Añadir al archivo un nuevo campo de figuras de esquí náutico clásico</translation>
    </message>
    <message>
        <source>Waterski &amp;jump course</source>
        <translation>Campo de s&amp;alto de esquí náutico</translation>
    </message>
    <message>
        <source>Add a new waterski classic jump course to the file</source>
        <translation>Añadir al archivo un nuevo campo de salto de esquí náutico clásico</translation>
    </message>
    <message>
        <source>Ski &amp;flying course</source>
        <translation>Campo de ski &amp;flying</translation>
    </message>
    <message>
        <source>Add a new ski flying course to the file</source>
        <translation>Añadir al archivo un nuevo campo de ski flying</translation>
    </message>
    <message>
        <source>Disabled jump course</source>
        <translation>Campo de salto adaptado</translation>
    </message>
    <message>
        <source>Add a new disabled jump course</source>
        <translation>Añadir un nuevo campo de salto adaptado</translation>
    </message>
    <message>
        <source>&amp;Barefoot jump course</source>
        <translation>Campo de salto &amp;descalzo</translation>
    </message>
    <message>
        <source>Add a new barefoot jump course to the file</source>
        <translation>Añadir al archivo un nuevo campo de salto descalzo</translation>
    </message>
    <message>
        <source>&amp;Cableski course</source>
        <translation>Campo de &amp;cableski</translation>
    </message>
    <message>
        <source>Add a new cableski course to the file</source>
        <translation>Añadir al archivo un nuevo campo de cableski</translation>
    </message>
    <message>
        <source>&amp;4 buoys cableski course</source>
        <translation>Campo de cableski de &amp;4 boyas</translation>
    </message>
    <message>
        <source>Add a new 4 buoys cableski course to the file</source>
        <translation>Añadir al archivo un nuevo campo de cableski de 4 boyas</translation>
    </message>
    <message>
        <source>&amp;Video jump buoys</source>
        <translation>Boyas de salto por &amp;vídeo</translation>
    </message>
    <message>
        <source>Add a new video jump buoys set to the file</source>
        <translation>Añadir al archivo un nuevo conjunto de boyas de salto por vídeo</translation>
    </message>
    <message>
        <source>Barefoot video jump buoys</source>
        <translation>Boyas de salto por vídeo descalzo</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>N&amp;ota</translation>
    </message>
    <message>
        <source>Add a note to the file</source>
        <translation>Añadir una nota al archivo</translation>
    </message>
    <message>
        <source>Dupli&amp;cate element...</source>
        <translation>Dupli&amp;car elemento...</translation>
    </message>
    <message>
        <source>Duplicate an element</source>
        <translation>Duplicar un elemento</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copiar elemento</translation>
    </message>
    <message>
        <source>&amp;Import readings...</source>
        <translation>&amp;Importar lecturas...</translation>
    </message>
    <message>
        <source>Import the readings of a job recorded in the instrument</source>
        <translation>Importar las lecturas de un trabajo registrado en el instrumento</translation>
    </message>
    <message>
        <source>&amp;Delete element...</source>
        <translation>&amp;Eliminar elemento...</translation>
    </message>
    <message>
        <source>Delete current element</source>
        <translation>Eliminar el elemento actual</translation>
    </message>
    <message>
        <source>&amp;Sketch</source>
        <translation>&amp;Croquis</translation>
    </message>
    <message>
        <source>Display sketch</source>
        <translation>Mostrar el croquis</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm.</source>
        <translation>Mostrar las mejores estaciones|Determinar y mostrar las mejores estaciones cuando el círculo inscrito supera 10cm.</translation>
    </message>
    <message>
        <source>Rs232c</source>
        <translation>RS-232C</translation>
    </message>
    <message>
        <source>Read data with serial port</source>
        <translation>Leer datos por el puerto serie</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Reset window panel sizes...</source>
        <translation>Restablecer los tamaños de los paneles de la ventana...</translation>
    </message>
    <message>
        <source>Normal icons</source>
        <translation>Iconos normales</translation>
    </message>
    <message>
        <source>Display normal icons</source>
        <translation>Mostrar iconos normales</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Display small icons</source>
        <translation>Mostrar iconos pequeños</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Abrir la guía del usuario</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Recovery is off</source>
        <translation>Recuperación desactivada</translation>
    </message>
    <message>
        <source>Rename element</source>
        <translation>Cambiar el nombre del elemento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Archivos de homologación (*.hom)</translation>
    </message>
    <message>
        <source>Element list display</source>
        <translation>Visualización de la lista de elementos</translation>
    </message>
    <message>
        <source>Do you want to reset the panel size ?</source>
        <translation>¿Desea restablecer el tamaño de los paneles?</translation>
    </message>
    <message>
        <source>%1 is open in another window and was opened read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 está abierto en otra ventana y se abrió en solo lectura: sus cambios se pueden guardar en otro archivo con Guardar como...</translation>
    </message>
    <message>
        <source>%1 is read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 es de solo lectura: sus cambios se pueden guardar en otro archivo con Guardar como...</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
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
        <translation>Código</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Last (family) name</source>
        <translation>Apellido(s)</translation>
    </message>
    <message>
        <source>First name (surname)</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Official ID</source>
        <translation>ID oficial</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Cualificación</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figuras</translation>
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
        <translation>No se puede crear la carpeta de recuperación %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: the recovery folder %1 may not be written to.</source>
        <translation>No se puede escribir ninguna copia de sus cambios: no se puede escribir en la carpeta de recuperación %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written in the recovery folder %1 (is the disk full?).</source>
        <translation>No se puede escribir ninguna copia de sus cambios en la carpeta de recuperación %1 (¿está lleno el disco?).</translation>
    </message>
    <message>
        <source>No free recovery file name in %1.</source>
        <translation>No hay ningún nombre libre para un archivo de recuperación en %1.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: %1: %2</source>
        <translation>No se puede escribir ninguna copia de sus cambios: %1: %2</translation>
    </message>
    <message>
        <source>These recovery files cannot be read (they were written by another version of the program, or are damaged):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Delete them, or keep them aside (they are not offered again)?</source>
        <translation>Estos archivos de recuperación no se pueden leer (los escribió otra versión del programa o están dañados):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Eliminarlos o apartarlos (no se volverán a ofrecer)?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Keep aside</source>
        <translation>&amp;Apartar</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>¿Recuperar los cambios no guardados de %1 del %2?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was last saved %1.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
El archivo se guardó por última vez el %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was changed since this copy was made: the copy opens as a separate unsaved document, and the file stays as it is.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
El archivo cambió desde que se hizo esta copia: la copia se abre como un documento aparte sin guardar y el archivo queda como está.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
This copy was not written completely: part of your changes may be missing.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Esta copia no se escribió por completo: puede faltar parte de sus cambios.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSiteCodeBox</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Sede</translation>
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
        <translation>&quot;%1&quot; no es una fecha: escríbala como %2. Se conserva la fecha anterior.</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Escriba la fecha como %1.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveySketch</name>
    <message>
        <source>Arrows: the moves to the exact places.</source>
        <translation>Flechas: los desplazamientos hacia las posiciones exactas.</translation>
    </message>
    <message>
        <source>Deviations from the theoretical places are drawn 10 times larger (1 m as 10 mm).</source>
        <translation>Las desviaciones respecto a las posiciones teóricas se dibujan 10 veces mayores (1 m como 10 mm).</translation>
    </message>
</context>
<context>
    <name>zandavo::TTheodoliteCommunication2</name>
    <message>
        <source>Cannot read the theodolite configuration file &apos;%1&apos;: %2</source>
        <translation>No se puede leer el archivo de configuración del teodolito &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported on this system.</source>
        <translation>Este sistema no admite 1,5 bits de parada.</translation>
    </message>
    <message>
        <source>Cannot open port &apos;%1&apos;: %2</source>
        <translation>No se puede abrir el puerto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>Se perdió la conexión con %1.</translation>
    </message>
</context>
<context>
    <name>zandavo::TUpdateDownload</name>
    <message>
        <source>Update is not available.<byte value="xd"/>
Please download the full latest version to update.</source>
        <translation>La actualización no está disponible.<byte value="xd"/>
Descargue la última versión completa para actualizar.</translation>
    </message>
    <message>
        <source>The update is larger than %1 MB: the download was stopped.</source>
        <translation>La actualización supera los %1 MB: se detuvo la descarga.</translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>The update was not downloaded completely.</source>
        <translation>La actualización no se descargó por completo.</translation>
    </message>
    <message>
        <source>The downloaded update does not match its published checksum.</source>
        <translation>La actualización descargada no coincide con su suma de comprobación publicada.</translation>
    </message>
</context>
<context>
    <name>zandavo::TVersionRequest</name>
    <message>
        <source>The update server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The secure connection to the update server was refused: %1</source>
        <translation>El servidor de actualizaciones rechazó la conexión segura: %1</translation>
    </message>
    <message>
        <source>The update server answered %1.</source>
        <translation>El servidor de actualizaciones respondió %1.</translation>
    </message>
</context>
</TS>
