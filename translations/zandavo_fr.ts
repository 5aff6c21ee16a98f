<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DossierField</name>
    <message>
        <source>Code of competition :</source>
        <translation>Code de la compétition :</translation>
    </message>
    <message>
        <source>Site code :</source>
        <translation>Code du site :</translation>
    </message>
    <message>
        <source>Name of competition:</source>
        <translation>Nom de la compétition :</translation>
    </message>
    <message>
        <source>Date: From : (dd/mm/yyyy)</source>
        <translation>Date : du : (jj/mm/aaaa)</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Organizing Country:</source>
        <translation>Pays organisateur :</translation>
    </message>
    <message>
        <source>GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :</source>
        <translation>Position GPS du site (ex. Dubna : 56 44 03.28 N 37 07 41.54 E) :</translation>
    </message>
    <message>
        <source>Type of competition:</source>
        <translation>Type de compétition :</translation>
    </message>
    <message>
        <source>Were cash prizes or merchandise awarded (Yes/No)</source>
        <translation>Prix en espèces ou en nature attribués (Yes/No)</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Montant :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (W 5.01)</source>
        <translation>1. Bateaux et équipement (W 5.01)</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>3. Arrangement for checking skis (W 5.08)</source>
        <translation>3. Dispositif de contrôle des skis (W 5.08)</translation>
    </message>
    <message>
        <source>Handles</source>
        <translation>Palonniers</translation>
    </message>
    <message>
        <source>5. Arrangement for checking of skier supplied handles (W 5.11)</source>
        <translation>5. Dispositif de contrôle des palonniers fournis par les skieurs (W 5.11)</translation>
    </message>
    <message>
        <source>7. Homologation notice posted before start</source>
        <translation>7. Avis d&apos;homologation affiché avant le départ</translation>
    </message>
    <message>
        <source>8. Automatic timing-jump( W 10.05)</source>
        <translation>8. Chronométrage automatique-saut (W 10.05)</translation>
    </message>
    <message>
        <source>9. Jump distance indication (W 10.12)</source>
        <translation>9. Affichage de la distance de saut (W 10.12)</translation>
    </message>
    <message>
        <source>10. Video Jump Distance measurement (W 10.12)</source>
        <translation>10. Mesure vidéo de la distance de saut (W 10.12)</translation>
    </message>
    <message>
        <source>Backup video tape</source>
        <translation>Enregistrement vidéo de secours</translation>
    </message>
    <message>
        <source>11. Automatic timing-slalom (W 8.05)</source>
        <translation>11. Chronométrage automatique-slalom (W 8.05)</translation>
    </message>
    <message>
        <source>12. Position and height of slalom towers (W 8.06 and W diagram 6)</source>
        <translation>12. Position et hauteur des tours de slalom (W 8.06 et W schéma 6)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (W 8.13) :</source>
        <translation>12a. Officiels de slalom (W 8.13) :</translation>
    </message>
    <message>
        <source>13. Slalom buoys (W 8.07)</source>
        <translation>13. Bouées de slalom (W 8.07)</translation>
    </message>
    <message>
        <source>14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)</source>
        <translation>14.  Système de contrôle de la trajectoire du bateau en slalom (BPMS) (W 8.15)</translation>
    </message>
    <message>
        <source>14a. Video Screen Width Ratio of Far Gates (minimum 20%)</source>
        <translation>14a. Rapport de largeur à l&apos;écran vidéo des portes éloignées (minimum 20%)</translation>
    </message>
    <message>
        <source>14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>14b. Enregistrement vidéo d&apos;au moins 704x480 pixels à 25fps minimum (30fps en NTSC)</translation>
    </message>
    <message>
        <source>14c. Boat Path Monitoring System Used:</source>
        <translation>14c. Système de contrôle de trajectoire utilisé :</translation>
    </message>
    <message>
        <source>(i)  Self-Check using BPMS</source>
        <translation>(i)  Autocontrôle par le BPMS</translation>
    </message>
    <message>
        <source>(ii) Comparing to Official Survey</source>
        <translation>(ii) Comparaison avec le relevé officiel</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S1: (m)</source>
        <translation>Axe - S1 : (m)</translation>
    </message>
    <message>
        <source>Centerline (Axe) - S6: (m)</source>
        <translation>Axe - S6 : (m)</translation>
    </message>
    <message>
        <source>14e. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>14e. Vidéo des passages requis ou données BPMS transmises à la confédération</translation>
    </message>
    <message>
        <source>Filename or Method Used:</source>
        <translation>Nom du fichier ou méthode utilisée :</translation>
    </message>
    <message>
        <source>15. Trick course checked (W diagram 3)</source>
        <translation>15. Parcours de figures contrôlé (W schéma 3)</translation>
    </message>
    <message>
        <source>16. Position and height of trick towers (W 9.11)</source>
        <translation>16. Position et hauteur des tours de figures (W 9.11)</translation>
    </message>
    <message>
        <source>5 Judges</source>
        <translation>5 juges</translation>
    </message>
    <message>
        <source>1 set  of 3 Judges with immediate Video replay</source>
        <translation>1 jury  de 3 juges avec relecture vidéo immédiate</translation>
    </message>
    <message>
        <source>2 sets  of 3 Judges with immediate Video replay</source>
        <translation>2 jurys  de 3 juges avec relecture vidéo immédiate</translation>
    </message>
    <message>
        <source>17a. Video trick timing (W 9.14)</source>
        <translation>17a. Chronométrage vidéo des figures (W 9.14)</translation>
    </message>
    <message>
        <source>operator: Additional Judge</source>
        <translation>opérateur : juge supplémentaire</translation>
    </message>
    <message>
        <source>or Chief Judge</source>
        <translation>ou juge principal</translation>
    </message>
    <message>
        <source>18. VHS video/digital tricks (W 9.17)</source>
        <translation>18. Vidéo VHS/numérique des figures (W 9.17)</translation>
    </message>
    <message>
        <source>19. Manufacturer of Video Tricks Timing system:</source>
        <translation>19. Fabricant du système de chronométrage vidéo des figures :</translation>
    </message>
    <message>
        <source>20. Slalom course type :</source>
        <translation>20. Type de parcours de slalom :</translation>
    </message>
    <message>
        <source>20a. Boat course straightness checked visually</source>
        <translation>20a. Rectitude du parcours du bateau contrôlée visuellement</translation>
    </message>
    <message>
        <source>21. Jump Boat Path Monitoring (W 8.15)</source>
        <translation>21. Contrôle de la trajectoire du bateau en saut (W 8.15)</translation>
    </message>
    <message>
        <source>21. ASSG for Disabled V skiers :</source>
        <translation>21. ASSG pour skieurs handisport V :</translation>
    </message>
    <message>
        <source>21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation>21a. Enregistrement vidéo d&apos;au moins 704x480 pixels à 25fps minimum (30fps en NTSC)</translation>
    </message>
    <message>
        <source>21b. Boat Path Monitoring System Used:</source>
        <translation>21b. Système de contrôle de trajectoire utilisé :</translation>
    </message>
    <message>
        <source>Centerline (Axe) - 180m: (m)</source>
        <translation>Axe - 180m : (m)</translation>
    </message>
    <message>
        <source>21d. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation>21d. Vidéo des passages requis ou données BPMS transmises à la confédération</translation>
    </message>
    <message>
        <source>22. The ramp surface is a flat plane (W10.02f)</source>
        <translation>22. La surface du tremplin est plane (W10.02f)</translation>
    </message>
    <message>
        <source>Width (W 10.02a) at top (m)</source>
        <translation>Largeur (W 10.02a) en haut (m)</translation>
    </message>
    <message>
        <source>at bottom (m)</source>
        <translation>en bas (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne 6.50m (W 10.02b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Right side (m)</source>
        <translation>Côté droit (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne 7,00m (W 10.02b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (W 10.02b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne d&apos;eau (W 10.02b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (W 10.02c)   (m)</source>
        <translation>Longueur immergée depuis la ligne 7.00m (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>Diagonal measurement (cm)</source>
        <translation>Mesure en diagonale (cm)</translation>
    </message>
    <message>
        <source>Center measurement (cm)</source>
        <translation>Mesure au centre (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (m)</source>
        <translation>Point d&apos;écart max. depuis le haut du tremplin (m)</translation>
    </message>
    <message>
        <source>Apron under water (W 10.02g)</source>
        <translation>Tablier sous l&apos;eau (W 10.02g)</translation>
    </message>
    <message>
        <source>Apron full length (W 10.02g)</source>
        <translation>Tablier sur toute la longueur (W 10.02g)</translation>
    </message>
    <message>
        <source>Sighting line (W 10.02i)</source>
        <translation>Ligne de visée (W 10.02i)</translation>
    </message>
    <message>
        <source>Secure anchoring (W 10.02i)</source>
        <translation>Ancrage sûr (W 10.02i)</translation>
    </message>
    <message>
        <source>Apron Angle  (W 10.02k) Jump height (m)</source>
        <translation>Angle du tablier  (W 10.02k) Hauteur du tremplin (m)</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m)</source>
        <translation>Longueur du bord du tablier, du coin supérieur à l&apos;eau (m)</translation>
    </message>
    <message>
        <source>ratio of Length/height (min:0.5, max:0.883)</source>
        <translation>rapport longueur/hauteur (min:0.5, max:0.883)</translation>
    </message>
    <message>
        <source>40 m buoy, survey X</source>
        <translation>Bouée 40 m, relevé X</translation>
    </message>
    <message>
        <source>40 m buoy, survey Y</source>
        <translation>Bouée 40 m, relevé Y</translation>
    </message>
    <message>
        <source>40 m buoy, video X</source>
        <translation>Bouée 40 m, vidéo X</translation>
    </message>
    <message>
        <source>40 m buoy, video Y</source>
        <translation>Bouée 40 m, vidéo Y</translation>
    </message>
    <message>
        <source>Third buoy, survey X</source>
        <translation>Troisième bouée, relevé X</translation>
    </message>
    <message>
        <source>Third buoy, survey Y</source>
        <translation>Troisième bouée, relevé Y</translation>
    </message>
    <message>
        <source>Third buoy, video X</source>
        <translation>Troisième bouée, vidéo X</translation>
    </message>
    <message>
        <source>Third buoy, video Y</source>
        <translation>Troisième bouée, vidéo Y</translation>
    </message>
    <message>
        <source>60 m buoy, survey X</source>
        <translation>Bouée 60 m, relevé X</translation>
    </message>
    <message>
        <source>60 m buoy, survey Y</source>
        <translation>Bouée 60 m, relevé Y</translation>
    </message>
    <message>
        <source>60 m buoy, video X</source>
        <translation>Bouée 60 m, vidéo X</translation>
    </message>
    <message>
        <source>60 m buoy, video Y</source>
        <translation>Bouée 60 m, vidéo Y</translation>
    </message>
    <message>
        <source>Jump system manufacturer :</source>
        <translation>Fabricant du système de saut :</translation>
    </message>
    <message>
        <source>Speed control mode for tricks (if applicable):</source>
        <translation>Mode de régulation de vitesse en figures (le cas échéant) :</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>Site name :</source>
        <translation>Nom du site :</translation>
    </message>
    <message>
        <source>1. Boats and equipment (Rule 5)</source>
        <translation>1. Bateaux et équipement (règle 5)</translation>
    </message>
    <message>
        <source>2. Speed Control (Rule 5)</source>
        <translation>2. Régulateur de vitesse (règle 5)</translation>
    </message>
    <message>
        <source>3. Jump default Power Factor :</source>
        <translation>3. Facteur de puissance par défaut en saut :</translation>
    </message>
    <message>
        <source>1. Slalom course type :</source>
        <translation>1. Type de parcours de slalom :</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02): Survey date: :</source>
        <translation>2. Relevé du parcours de slalom joint (8.17, 25.02) : date du relevé : :</translation>
    </message>
    <message>
        <source>3. Slalom buoy diameter/height checked (8.07, 25.02) :</source>
        <translation>3. Diamètre/hauteur des bouées de slalom contrôlés (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.02) :</source>
        <translation>4. Toutes les bouées sont bien visibles (8.07, 25.02) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.02) :</source>
        <translation>5. Alignement des bouées de guidage contrôlé visuellement (25.02) :</translation>
    </message>
    <message>
        <source>6. Gate Camera position and height (8.13/8.19) :</source>
        <translation>6. Position et hauteur des caméras de porte (8.13/8.19) :</translation>
    </message>
    <message>
        <source>7. Gate Video Camera View and Recording (8.13, 25.06) :</source>
        <translation>7. Champ et enregistrement des caméras vidéo de porte (8.13, 25.06) :</translation>
    </message>
    <message>
        <source>8. Position and height of slalom tower (8.06, 8.13) :</source>
        <translation>8. Position et hauteur de la tour de slalom (8.06, 8.13) :</translation>
    </message>
    <message>
        <source>9. Slalom Shore Official Configuration (8.13) :</source>
        <translation>9. Disposition des officiels de rive en slalom (8.13) :</translation>
    </message>
    <message>
        <source>10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :</source>
        <translation>10. Mesure/contrôle des cordes/palonniers de slalom fournis par l&apos;organisation (5.09) :</translation>
    </message>
    <message>
        <source>11. Arrangement for checking of skier supplied slalom handles (5.11) :</source>
        <translation>11. Dispositif de contrôle des palonniers de slalom fournis par les skieurs (5.11) :</translation>
    </message>
    <message>
        <source>12. Speed control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Régulateur de vitesse cartographié (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>13. Boat Path Monitoring System Used (25.08) :</source>
        <translation>13. Système de contrôle de trajectoire utilisé (25.08) :</translation>
    </message>
    <message>
        <source>14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>14. Si un système RTK-GPS de mesure de trajectoire du bateau est utilisé (BPMS) : méthode de vérification utilisée (25.02) : (i)  Autocontrôle par le BPMS</translation>
    </message>
    <message>
        <source>or (ii) Comparing to Official Survey</source>
        <translation>ou (ii) Comparaison avec le relevé officiel</translation>
    </message>
    <message>
        <source>15. If video base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Si un BPMS vidéo est utilisé, système vérifié (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. Boat camera and video recording (Class R) :</source>
        <translation>16. Caméra du bateau et enregistrement vidéo (classe R) :</translation>
    </message>
    <message>
        <source>17. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>17. Sans BPMS, données vidéo EC transmises à la fédération ou à la confédération :</translation>
    </message>
    <message>
        <source>Uploaded filename (25.02) :</source>
        <translation>Nom du fichier téléversé (25.02) :</translation>
    </message>
    <message>
        <source>18. ASSG for Disabled V skiers :</source>
        <translation>18. ASSG pour skieurs handisport V :</translation>
    </message>
    <message>
        <source>1. Trick course checked (9.01/9.24) :</source>
        <translation>1. Parcours de figures contrôlé (9.01/9.24) :</translation>
    </message>
    <message>
        <source>2. Arrangement for checking rope release (9.13) :</source>
        <translation>2. Dispositif de contrôle du largueur (9.13) :</translation>
    </message>
    <message>
        <source>3. Additional weight available (9.14) :</source>
        <translation>3. Lest supplémentaire disponible (9.14) :</translation>
    </message>
    <message>
        <source>4. Tricks Officials (9.12) :</source>
        <translation>4. Officiels de figures (9.12) :</translation>
    </message>
    <message>
        <source>5. Video Tricks Timing system manufacturer :</source>
        <translation>5. Fabricant du système de chronométrage vidéo des figures :</translation>
    </message>
    <message>
        <source>6. Video Trick Timing System verified (25.03) :</source>
        <translation>6. Système de chronométrage vidéo des figures vérifié (25.03) :</translation>
    </message>
    <message>
        <source>7. Video Trick view/review speed :</source>
        <translation>7. Vitesse de visionnage/relecture vidéo des figures :</translation>
    </message>
    <message>
        <source>1. Jump course type :</source>
        <translation>1. Type de parcours de saut :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04). Survey date :</source>
        <translation>2. Relevé du parcours de saut joint (10.16, 25.04). Date du relevé :</translation>
    </message>
    <message>
        <source>3. Jump buoy diameter/height per rule (8.07, 25.04) :</source>
        <translation>3. Diamètre/hauteur des bouées de saut conformes (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.04) :</source>
        <translation>4. Toutes les bouées sont bien visibles (8.07, 25.04) :</translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.04) :</source>
        <translation>5. Alignement des bouées de guidage contrôlé visuellement (25.04) :</translation>
    </message>
    <message>
        <source>6. Ramp ratio verified and recorded (below) (10.02) :</source>
        <translation>6. Rapport du tremplin vérifié et consigné (ci-dessous) (10.02) :</translation>
    </message>
    <message>
        <source>7. Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>7. Les marquages du tremplin sont bien identifiés (6.50m &amp; 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>8. Ramp surface deviation verified and recorded (below) (10.02) :</source>
        <translation>8. Écart de surface du tremplin vérifié et consigné (ci-dessous) (10.02) :</translation>
    </message>
    <message>
        <source>9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :</source>
        <translation>9. Largeur du tremplin en haut et en bas entre 3.7m et 4.3m (10.02) :</translation>
    </message>
    <message>
        <source>10. Ramp as minimum 50cm under water (10.02) :</source>
        <translation>10. Tremplin immergé de 50cm au minimum (10.02) :</translation>
    </message>
    <message>
        <source>11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>11. Profondeur minimale des jupes latérales sous l&apos;eau, tremplin réglé à 1.80M : 20cm (10.02) :</translation>
    </message>
    <message>
        <source>12. Side curtain layout; minimum angle 28° and max 60° (10.02) :</source>
        <translation>12. Disposition des jupes latérales ; angle minimum 28° et maximum 60° (10.02) :</translation>
    </message>
    <message>
        <source>13. Ramp surface inspected (25.04) :</source>
        <translation>13. Surface du tremplin inspectée (25.04) :</translation>
    </message>
    <message>
        <source>14. Ramp inspected to ensure secured (25.04) :</source>
        <translation>14. Fixation du tremplin inspectée (25.04) :</translation>
    </message>
    <message>
        <source>15. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>15. Mesure/contrôle des cordes/palonniers fournis par la compétition (5.09) :</translation>
    </message>
    <message>
        <source>16. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>16. Dispositif de contrôle des cordes/palonniers fournis par les skieurs (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>17. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>17. Fabricant du système vidéo de mesure des sauts (25.07) :</translation>
    </message>
    <message>
        <source>18. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>18. Système vidéo de mesure des sauts – vérifier l&apos;installation et le niveau d&apos;homologation (25.04) :</translation>
    </message>
    <message>
        <source>19. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>19. Régulateur de vitesse cartographié (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>20. Boat Path Monitoring System Used (25.08) :</source>
        <translation>20. Système de contrôle de trajectoire utilisé (25.08) :</translation>
    </message>
    <message>
        <source>21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation>21. Si un système RTK-GPS de mesure de trajectoire du bateau est utilisé (BPMS) (25.08) : méthode de vérification utilisée (25.02) : (i)  Autocontrôle par le BPMS</translation>
    </message>
    <message>
        <source>22. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>22. Si un BPMS vidéo est utilisé, système vérifié (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>23. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>23. Sans BPMS, données vidéo EC transmises à la fédération ou à la confédération :</translation>
    </message>
    <message>
        <source>Uploaded filename :</source>
        <translation>Nom du fichier téléversé :</translation>
    </message>
    <message>
        <source>Maximum deviation from plane (10.02f) : (cm)</source>
        <translation>Écart maximal par rapport au plan (10.02f) : (cm)</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) : (m)</source>
        <translation>Point d&apos;écart max. depuis le haut du tremplin (10.02f) : (m)</translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02):         Survey date :</source>
        <translation>2. Relevé du parcours de slalom joint (8.17, 25.02) :         Date du relevé :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B1 - B11 :</source>
        <translation>Largeur moyenne - axe à B1 - B11 :</translation>
    </message>
    <message>
        <source>Average Width - Centerline to B2 - B12  :</source>
        <translation>Largeur moyenne - axe à B2 - B12  :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement Verified w/Self Check :</source>
        <translation>14. Mesure RTK-GPS de la trajectoire du bateau vérifiée par autocontrôle :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G1/G2 :</source>
        <translation>Largeur – axe à G1/G2 :</translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G3/G4 :</source>
        <translation>Largeur – axe à G3/G4 :</translation>
    </message>
    <message>
        <source>Average Width (S1, S3, S5) to Centerline :</source>
        <translation>Largeur moyenne (S1, S3, S5) à l&apos;axe :</translation>
    </message>
    <message>
        <source>Average Width (S2, S4, S6) to Centerline :</source>
        <translation>Largeur moyenne (S2, S4, S6) à l&apos;axe :</translation>
    </message>
    <message>
        <source>7. Video Trick initial review speed :</source>
        <translation>7. Vitesse du premier visionnage vidéo des figures :</translation>
    </message>
    <message>
        <source>8. Video Trick second review speed :</source>
        <translation>8. Vitesse du second visionnage vidéo des figures :</translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04).        Survey date :</source>
        <translation>2. Relevé du parcours de saut joint (10.16, 25.04).        Date du relevé :</translation>
    </message>
    <message>
        <source>6. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>6. Mesure/contrôle des cordes/palonniers fournis par la compétition (5.09) :</translation>
    </message>
    <message>
        <source>7. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>7. Dispositif de contrôle des cordes/palonniers fournis par les skieurs (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>8. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>8. Fabricant du système vidéo de mesure des sauts (25.07) :</translation>
    </message>
    <message>
        <source>9. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>9. Système vidéo de mesure des sauts – vérifier l&apos;installation et le niveau d&apos;homologation (25.04) :</translation>
    </message>
    <message>
        <source>10. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>10. Régulateur de vitesse cartographié (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>11. Boat Path Monitoring System Used (25.08) :</source>
        <translation>11. Système de contrôle de trajectoire utilisé (25.08) :</translation>
    </message>
    <message>
        <source>12. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>12. Mesure RTK-GPS de la trajectoire du bateau vérifiée par autocontrôle :</translation>
    </message>
    <message>
        <source>13. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>13. Si un BPMS vidéo est utilisé, système vérifié (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>14. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>14. Sans BPMS, données vidéo EC transmises à la fédération ou à la confédération :</translation>
    </message>
    <message>
        <source>Width – 15ST to 19ST   (4m +/-10cm) :</source>
        <translation>Largeur – 15ST à 19ST   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15MT to 19MT   (4m +/-10cm) :</source>
        <translation>Largeur – 15MT à 19MT   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – 15ET to 19ET   (4m +/-10cm) :</source>
        <translation>Largeur – 15ET à 19ET   (4m +/-10cm) :</translation>
    </message>
    <message>
        <source>Width – Ramp Centerline to X Axis (15m+/-15cm) :</source>
        <translation>Largeur – axe du tremplin à l&apos;axe X (15m+/-15cm) :</translation>
    </message>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation>1.  Largeur du tremplin en haut et en bas entre 3.70m et 4.30m (W 10.02a) :</translation>
    </message>
    <message>
        <source>Ramp width at top (m)</source>
        <translation>Largeur du tremplin en haut (m)</translation>
    </message>
    <message>
        <source>Ramp width at bottom (m)</source>
        <translation>Largeur du tremplin en bas (m)</translation>
    </message>
    <message>
        <source>2.  Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation>2.  Les marquages du tremplin sont bien identifiés (6.50m &amp; 7.00m) (10.02) :</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), right side (m)</source>
        <translation>Bord supérieur à la ligne 6.50m (W 10.02b,h), côté droit (m)</translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), right side (m)</source>
        <translation>Bord supérieur à la ligne 7,00m (W 10.02b,h), côté droit (m)</translation>
    </message>
    <message>
        <source>3.  Length underwater minimum 50cm (W 10.02c)   (m)</source>
        <translation>3.  Longueur immergée de 50cm au minimum (W 10.02c)   (m)</translation>
    </message>
    <message>
        <source>4.  Ramp surface deviation verified (10.02) :</source>
        <translation>4.  Écart de surface du tremplin vérifié (10.02) :</translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) :</source>
        <translation>Point d&apos;écart max. depuis le haut du tremplin (10.02f) :</translation>
    </message>
    <message>
        <source>5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation>5.  Profondeur minimale des jupes latérales sous l&apos;eau, tremplin réglé à 1.80M : 20cm (10.02) :</translation>
    </message>
    <message>
        <source>6.  Apron Angle (Min 28 deg / Max 60 deg) :</source>
        <translation>6.  Angle du tablier (min 28 deg / max 60 deg) :</translation>
    </message>
    <message>
        <source>Measured at Ramp Height (m) :</source>
        <translation>Mesuré à la hauteur du tremplin (m) :</translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m) :</source>
        <translation>Longueur du bord du tablier, du coin supérieur à l&apos;eau (m) :</translation>
    </message>
    <message>
        <source>Ratio of Length/height (min 0.5, max 0.883) :</source>
        <translation>Rapport longueur/hauteur (min 0.5, max 0.883) :</translation>
    </message>
    <message>
        <source>7.  Ramp surface inspected (25.04) :</source>
        <translation>7.  Surface du tremplin inspectée (25.04) :</translation>
    </message>
    <message>
        <source>8.  Ramp secure anchoring (25.04) :</source>
        <translation>8.  Ancrage sûr du tremplin (25.04) :</translation>
    </message>
    <message>
        <source>9.  Ramp ratio verified and recorded  (10.02) :</source>
        <translation>9.  Rapport du tremplin vérifié et consigné  (10.02) :</translation>
    </message>
    <message>
        <source>8. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>8. Contrôler et/ou étalonner les contacteurs de saut. Tolérance 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>9. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>9. Fabricant du système vidéo de mesure des sauts (25.07) :</translation>
    </message>
    <message>
        <source>10. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>10. Système vidéo de mesure des sauts – vérifier l&apos;installation et le niveau d&apos;homologation (25.04) :</translation>
    </message>
    <message>
        <source>11. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>11. Régulateur de vitesse cartographié (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>12. Boat Path Monitoring System Used (25.08) :</source>
        <translation>12. Système de contrôle de trajectoire utilisé (25.08) :</translation>
    </message>
    <message>
        <source>13. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>13. Mesure RTK-GPS de la trajectoire du bateau vérifiée par autocontrôle :</translation>
    </message>
    <message>
        <source>14. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>14. Si un BPMS vidéo est utilisé, système vérifié (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>15. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>15. Sans BPMS, données vidéo EC transmises à la fédération ou à la confédération :</translation>
    </message>
    <message>
        <source>6.  Video Grid Check Buoys (between 23m and 35m from the 15MT–15ET line) (25.07.f)</source>
        <translation>6.  Bouées de contrôle de la grille vidéo (entre 23m et 35m de la ligne 15MT–15ET) (25.07.f)</translation>
    </message>
    <message>
        <source>7. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation>7. Mesure/contrôle des cordes/palonniers fournis par la compétition (5.09) :</translation>
    </message>
    <message>
        <source>8. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation>8. Dispositif de contrôle des cordes/palonniers fournis par les skieurs (5.11, 25.04) :</translation>
    </message>
    <message>
        <source>9. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation>9. Contrôler et/ou étalonner les contacteurs de saut. Tolérance 52kgf – 62kgf (25.c.16) :</translation>
    </message>
    <message>
        <source>10. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation>10. Fabricant du système vidéo de mesure des sauts (25.07) :</translation>
    </message>
    <message>
        <source>11. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation>11. Système vidéo de mesure des sauts – vérifier l&apos;installation et le niveau d&apos;homologation (25.04) :</translation>
    </message>
    <message>
        <source>12. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation>12. Régulateur de vitesse cartographié (5.03, 5.04, 5.07) :</translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation>14. Mesure RTK-GPS de la trajectoire du bateau vérifiée par autocontrôle :</translation>
    </message>
    <message>
        <source>15. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation>15. Si un BPMS vidéo est utilisé, système vérifié (25.06, 25.08) :</translation>
    </message>
    <message>
        <source>16. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation>16. Sans BPMS, données vidéo EC transmises à la fédération ou à la confédération :</translation>
    </message>
    <message>
        <source>1. Cable Installation (CTR 8)</source>
        <translation>1. Installation du câble (CTR 8)</translation>
    </message>
    <message>
        <source>2. Speed Control (CTR 9)</source>
        <translation>2. Régulateur de vitesse (CTR 9)</translation>
    </message>
    <message>
        <source>3. Backup timing devices (CTR 9)</source>
        <translation>3. Chronométrage de secours (CTR 9)</translation>
    </message>
    <message>
        <source>5. Homologation notice posted before official training</source>
        <translation>5. Avis d&apos;homologation affiché avant l&apos;entraînement officiel</translation>
    </message>
    <message>
        <source>9. Jump distance indication (CTR 11.7)</source>
        <translation>9. Affichage de la distance de saut (CTR 11.7)</translation>
    </message>
    <message>
        <source>10.Video Jump Distance measurement (CTR 11.12)</source>
        <translation>10.Mesure vidéo de la distance de saut (CTR 11.12)</translation>
    </message>
    <message>
        <source>12.Position and height of slalom towers (CTR 12.9)</source>
        <translation>12.Position et hauteur des tours de slalom (CTR 12.9)</translation>
    </message>
    <message>
        <source>12a. Slalom Officials (CTR 15.2) :</source>
        <translation>12a. Officiels de slalom (CTR 15.2) :</translation>
    </message>
    <message>
        <source>13.Slalom buoys (CTR 12.4)</source>
        <translation>13.Bouées de slalom (CTR 12.4)</translation>
    </message>
    <message>
        <source>15.Trick course checked (CTR diagram 11)</source>
        <translation>15.Parcours de figures contrôlé (CTR schéma 11)</translation>
    </message>
    <message>
        <source>16. Tricks Judges (CTR 15.2) :</source>
        <translation>16. Juges de figures (CTR 15.2) :</translation>
    </message>
    <message>
        <source>18. Video Tricks Timing</source>
        <translation>18. Chronométrage vidéo des figures</translation>
    </message>
    <message>
        <source>19. Digital video tricks recording</source>
        <translation>19. Enregistrement vidéo numérique des figures</translation>
    </message>
    <message>
        <source>20.Manufacturer of Video Tricks Timing system:</source>
        <translation>20.Fabricant du système de chronométrage vidéo des figures :</translation>
    </message>
    <message>
        <source>Width (CTR 11.4a) at top (m)</source>
        <translation>Largeur (CTR 11.4a) en haut (m)</translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (CTR 11.4b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne 6.50m (CTR 11.4b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Top edge to 7.00m line (CTR 11.4b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne 7.00m (CTR 11.4b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Top edge to water line (CTR 11.4b,h), left side (m)</source>
        <translation>Bord supérieur à la ligne d&apos;eau (CTR 11.4b,h), côté gauche (m)</translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (CTR 11.4c)   (m)</source>
        <translation>Longueur immergée depuis la ligne 7.00m (CTR 11.4c)   (m)</translation>
    </message>
    <message>
        <source>Apron under water (CTR 11.4g)</source>
        <translation>Tablier sous l&apos;eau (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Apron full length (CTR 11.4g)</source>
        <translation>Tablier sur toute la longueur (CTR 11.4g)</translation>
    </message>
    <message>
        <source>Sighting line (CTR 11.4i)</source>
        <translation>Ligne de visée (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Secure anchoring (CTR 11.4i)</source>
        <translation>Ancrage sûr (CTR 11.4i)</translation>
    </message>
    <message>
        <source>Apron Angle  (CTR 11.4k) Jump height (m)</source>
        <translation>Angle du tablier  (CTR 11.4k) Hauteur du tremplin (m)</translation>
    </message>
</context>
<context>
    <name>OfficialPosition</name>
    <message>
        <source>Chief Judge</source>
        <translation>Juge principal</translation>
    </message>
    <message>
        <source>Assistant Chief Judge</source>
        <translation>Juge principal adjoint</translation>
    </message>
    <message>
        <source>Homologator</source>
        <translation>Homologateur</translation>
    </message>
    <message>
        <source>Assistant Homologator</source>
        <translation>Homologateur adjoint</translation>
    </message>
    <message>
        <source>Technical Officer</source>
        <translation>Délégué technique</translation>
    </message>
    <message>
        <source>Operation officer</source>
        <translation>Responsable des opérations</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Assistant Calculator</source>
        <translation>Calculateur adjoint</translation>
    </message>
    <message>
        <source>Judges</source>
        <translation>Juges</translation>
    </message>
    <message>
        <source>Chief Driver</source>
        <translation>Pilote principal</translation>
    </message>
    <message>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <source>Video Trick Timers</source>
        <translation>Chronométreurs vidéo des figures</translation>
    </message>
    <message>
        <source>Computer Operators</source>
        <translation>Opérateurs informatiques</translation>
    </message>
    <message>
        <source>Video Operators</source>
        <translation>Opérateurs vidéo</translation>
    </message>
    <message>
        <source>Cable Operators</source>
        <translation>Opérateurs du téléski</translation>
    </message>
    <message>
        <source>Safety director</source>
        <translation>Directeur de la sécurité</translation>
    </message>
</context>
<context>
    <name>OfficialQualification</name>
    <message>
        <source>Level 4 homologator (Regional)</source>
        <translation>Homologateur niveau 4 (régional)</translation>
    </message>
    <message>
        <source>Level 3 homologator (National)</source>
        <translation>Homologateur niveau 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 homologator</source>
        <translation>Homologateur niveau 2</translation>
    </message>
    <message>
        <source>Level 1 homologator</source>
        <translation>Homologateur niveau 1</translation>
    </message>
    <message>
        <source>Level 4 scorer (Regional)</source>
        <translation>Calculateur niveau 4 (régional)</translation>
    </message>
    <message>
        <source>Level 3 scorer (National)</source>
        <translation>Calculateur niveau 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 scorer</source>
        <translation>Calculateur niveau 2</translation>
    </message>
    <message>
        <source>Level 1 scorer</source>
        <translation>Calculateur niveau 1</translation>
    </message>
    <message>
        <source>Level 4 driver (Regional)</source>
        <translation>Pilote niveau 4 (régional)</translation>
    </message>
    <message>
        <source>Level 3 driver (National)</source>
        <translation>Pilote niveau 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 driver</source>
        <translation>Pilote niveau 2</translation>
    </message>
    <message>
        <source>Level 1 driver</source>
        <translation>Pilote niveau 1</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional, 2 events)</source>
        <translation>Juge niveau 4 (régional, 2 épreuves)</translation>
    </message>
    <message>
        <source>Level 4 judge (Regional)</source>
        <translation>Juge niveau 4 (régional)</translation>
    </message>
    <message>
        <source>Level 3 judge (National, 2 events)</source>
        <translation>Juge niveau 3 (national, 2 épreuves)</translation>
    </message>
    <message>
        <source>Level 3 judge (National)</source>
        <translation>Juge niveau 3 (national)</translation>
    </message>
    <message>
        <source>Level 2 judge (2 events)</source>
        <translation>Juge niveau 2 (2 épreuves)</translation>
    </message>
    <message>
        <source>Level 2 judge</source>
        <translation>Juge niveau 2</translation>
    </message>
    <message>
        <source>Level 1 judge (2 events)</source>
        <translation>Juge niveau 1 (2 épreuves)</translation>
    </message>
    <message>
        <source>Level 1 judge</source>
        <translation>Juge niveau 1</translation>
    </message>
    <message>
        <source>Level 3 operation officer</source>
        <translation>Responsable des opérations niveau 3</translation>
    </message>
    <message>
        <source>Level 2 operation officer</source>
        <translation>Responsable des opérations niveau 2</translation>
    </message>
    <message>
        <source>Level 1 operation officer</source>
        <translation>Responsable des opérations niveau 1</translation>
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
        <translation>Distance</translation>
    </message>
    <message>
        <source>Station 3</source>
        <translation>Station 3</translation>
    </message>
    <message>
        <source>Ø Buoy</source>
        <translation>Ø Bouée</translation>
    </message>
    <message>
        <source>Sight Hght</source>
        <translation>H. visée</translation>
    </message>
    <message>
        <source>Sts</source>
        <translation>Sts</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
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
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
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
        <translation>Dist. tremplin</translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation>Diagonales</translation>
    </message>
    <message>
        <source>Widths</source>
        <translation>Largeurs</translation>
    </message>
    <message>
        <source> Average %1:s - %2:s</source>
        <translation> Moyenne %1:s - %2:s</translation>
    </message>
    <message>
        <source> Average %0:s - %1:s</source>
        <translation> Moyenne %0:s - %1:s</translation>
    </message>
    <message>
        <source>Gate camera angles</source>
        <translation>Angles caméras porte</translation>
    </message>
    <message>
        <source>Gate cam. positions</source>
        <translation>Positions caméras porte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Vert.angle</source>
        <translation>Angle vert.</translation>
    </message>
    <message>
        <source>End course cameras</source>
        <translation>Caméras fin de parcours</translation>
    </message>
    <message>
        <source> %1:s - Y-Axis</source>
        <translation> %1:s - axe Y</translation>
    </message>
    <message>
        <source> %1:s - X-Axis</source>
        <translation> %1:s - axe X</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Moy. :</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Ramp angle</source>
        <translation>Angle du tremplin</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Parcours de saut</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Tricks course</source>
        <translation>Parcours de figures</translation>
    </message>
    <message>
        <source>Carriers distance</source>
        <translation>Distance des chariots</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Cordes</translation>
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
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Axe1-Axe2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Saut C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Saut C3-C4</translation>
    </message>
</context>
<context>
    <name>TFileText</name>
    <message>
        <source>%1 contains the character &quot;%2&quot;, which a homologation file cannot store (its texts use the Windows-1252 character set).<byte value="xd"/>
<byte value="xd"/>
Please replace it.</source>
        <translation>%1 : le caractère « %2 » ne peut pas être enregistré dans un fichier d&apos;homologation (ses textes utilisent le jeu de caractères Windows-1252).<byte value="xd"/>
<byte value="xd"/>
Veuillez le remplacer.</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Le texte</translation>
    </message>
</context>
<context>
    <name>THomologationPrint</name>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante sélectionnée n&apos;est pas valide</translation>
    </message>
    <message>
        <source>No PDF file name was given.</source>
        <translation>Aucun nom de fichier PDF n&apos;a été donné.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation>Le fichier « %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>L&apos;imprimante n&apos;est pas en train d&apos;imprimer</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation>L&apos;impression sur « %1 » a échoué</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire le fichier « %1 »</translation>
    </message>
    <message>
        <source>No page is open to draw on</source>
        <translation>Aucune page n&apos;est ouverte pour le dessin</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>Error sending mail (%1).</source>
        <translation>Erreur lors de l&apos;envoi du courriel (%1).</translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Plus tard</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <translation>« %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>%1

File saved.</source>
        <translation>%1

Fichier enregistré.</translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Surveys and homologates water-ski tournament sites.</source>
        <translation>Relève et homologue les sites de compétition de ski nautique.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et se termine.</translation>
    </message>
    <message>
        <source>Opens the newest recent file when no file is named.</source>
        <translation>Ouvre le dernier fichier utilisé quand aucun fichier n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>The homologation file to open (.hom).</source>
        <translation>Le fichier d&apos;homologation à ouvrir (.hom).</translation>
    </message>
</context>
<context>
    <name>TReadingsImportCommand</name>
    <message>
        <source>Import readings</source>
        <translation>Importer des lectures</translation>
    </message>
    <message>
        <source>Recorded jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;All files (*)</source>
        <translation>Travaux enregistrés (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1

The readings cannot be imported: %2.</source>
        <translation>%1

Les lectures ne peuvent pas être importées : %2.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Le fichier ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <source>The downloaded update is not signed by a trusted publisher.</source>
        <translation>La mise à jour téléchargée n&apos;est pas signée par un éditeur de confiance.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its publisher.</source>
        <translation>La mise à jour téléchargée n&apos;est pas signée par son éditeur.</translation>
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
        <translation>Ranking List et record</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Pieds nus</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polaire</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 stations</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stations 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stations 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stations 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordonnées X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordonnées GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation>Degrés décimaux</translation>
    </message>
    <message>
        <source>Min sec degrees</source>
        <translation>Degrés min sec</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>&lt;---- Right to left</source>
        <translation>&lt;---- De droite à gauche</translation>
    </message>
    <message>
        <source>----&gt; Left to right</source>
        <translation>----&gt; De gauche à droite</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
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
        <translation>Perpendiculaire au tremplin</translation>
    </message>
    <message>
        <source>8 buoys outer center line</source>
        <translation>8 bouées, axe extérieur</translation>
    </message>
    <message>
        <source>6 buoys Left to Right --&gt;</source>
        <translation>6 bouées de gauche à droite --&gt;</translation>
    </message>
    <message>
        <source>6 buoys Right to Left &lt;--</source>
        <translation>6 bouées de droite à gauche &lt;--</translation>
    </message>
    <message>
        <source>Axis reading missing</source>
        <translation>Lecture de l&apos;axe manquante</translation>
    </message>
    <message>
        <source>Axis reading ok</source>
        <translation>Lecture de l&apos;axe correcte</translation>
    </message>
    <message>
        <source>%1 is below the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 est sous les limites du niveau %2 : %3 à %4 (exact %5)</translation>
    </message>
    <message>
        <source>%1 is within the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 est dans les limites du niveau %2 : %3 à %4 (exact %5)</translation>
    </message>
    <message>
        <source>%1 is above the limits of level %2: %3 to %4 (exact %5)</source>
        <translation>%1 est au-dessus des limites du niveau %2 : %3 à %4 (exact %5)</translation>
    </message>
    <message>
        <source>Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5</source>
        <translation>Ranking : les lignes %1 et %2 des bouées de guidage sont à %3 de la symétrie autour de %4, admis %5</translation>
    </message>
    <message>
        <source>Ranking: %1 from the line %2 of the guide buoys, allowed %3</source>
        <translation>Ranking : %1 de la ligne %2 des bouées de guidage, admis %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>« %1 » n&apos;est pas une date et heure valide</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Le texte</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.</source>
        <translation>%1 contient un octet NUL à la position %2 ; les %3 octets à partir de là ont été ignorés.</translation>
    </message>
    <message>
        <source>%1 does not end with a line end: it may have been cut short.</source>
        <translation>%1 ne se termine pas par une fin de ligne : il a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Tremplin</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Towers</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Guide buoys</source>
        <translation>Bouées de guidage</translation>
    </message>
    <message>
        <source>Gate buoys</source>
        <translation>Bouées de porte</translation>
    </message>
    <message>
        <source>Skier buoys</source>
        <translation>Bouées skieur</translation>
    </message>
    <message>
        <source>Jump box buoys</source>
        <translation>Bouées du couloir de saut</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : c&apos;est un répertoire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: read error</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: no file name given</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : aucun nom de fichier donné</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the folder &quot;%2&quot; does not exist</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : le répertoire « %2 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: &quot;%2&quot; is not a folder</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : « %2 » n&apos;est pas un répertoire</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a folder</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : c&apos;est un répertoire</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is not a regular file</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the file is read-only</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: cannot create a temporary file in &quot;%2&quot;: %3</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : impossible de créer un fichier temporaire dans « %2 » : %3</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the disk takes no more data</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : le disque est plein</translation>
    </message>
    <message>
        <source>No free name for a copy of &quot;%1&quot; in its folder.</source>
        <translation>Aucun nom libre pour une copie de « %1 » dans son répertoire.</translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation>Le fichier ne contient aucun texte.</translation>
    </message>
    <message>
        <source>Its first line is no header of at least four column names separated by &quot;;&quot; or &quot;,&quot;.</source>
        <translation>Sa première ligne n&apos;est pas un en-tête d&apos;au moins quatre noms de colonnes séparés par &quot;;&quot; ou &quot;,&quot;.</translation>
    </message>
    <message>
        <source>Its header has no &quot;Name&quot; or &quot;Buoy&quot; column.</source>
        <translation>Son en-tête n&apos;a pas de colonne &quot;Name&quot; ni &quot;Buoy&quot;.</translation>
    </message>
    <message>
        <source>Its header names no readings: &quot;Station1&quot; to &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; and &quot;Y&quot;, or &quot;Latitude&quot; and &quot;Longitude&quot;.</source>
        <translation>Son en-tête ne nomme aucune lecture : &quot;Station1&quot; à &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; et &quot;Y&quot;, ou &quot;Latitude&quot; et &quot;Longitude&quot;.</translation>
    </message>
    <message>
        <source>None of its lines names a point of this course.</source>
        <translation>Aucune de ses lignes ne nomme un point de ce parcours.</translation>
    </message>
    <message>
        <source>The date must have the format dd/mm/yyyy.</source>
        <translation>La date doit avoir le format jj/mm/aaaa.</translation>
    </message>
    <message>
        <source>This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and cannot be edited.</source>
        <translation>Ce dossier a %1 lignes, moins que les %2 d&apos;un formulaire complet : il est affiché tel qu&apos;enregistré et ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Niveau d&apos;homologation</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Mode de calcul</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Méthode de relevé</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d&apos;angle</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Axe X :</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a link to &quot;%2&quot;, which does not exist</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : c&apos;est un lien vers « %2 », qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2. The file as it was is kept in &quot;%3&quot;</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 » : %2. Le fichier tel qu&apos;il était est conservé dans « %3 »</translation>
    </message>
    <message>
        <source>Read as %1: the text after &apos;%2&apos; was ignored</source>
        <translation>Lu comme %1 : le texte après « %2 » a été ignoré</translation>
    </message>
    <message>
        <source>Read as %1: the text before &apos;%2&apos; was ignored</source>
        <translation>Lu comme %1 : le texte avant « %2 » a été ignoré</translation>
    </message>
    <message>
        <source>Read as %1: the text around &apos;%2&apos; was ignored</source>
        <translation>Lu comme %1 : le texte autour de « %2 » a été ignoré</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for a survey value: read as no value</source>
        <translation>« %1 » est trop grand pour une valeur de relevé : lu comme valeur vide</translation>
    </message>
    <message>
        <source>Buoy diameter %1 cm: expected from %2 to %3 cm</source>
        <translation>Diamètre de bouée %1 cm : attendu de %2 à %3 cm</translation>
    </message>
    <message>
        <source>Sight height %1 cm: expected from %2 to %3 cm</source>
        <translation>Hauteur de visée %1 cm : attendue de %2 à %3 cm</translation>
    </message>
    <message>
        <source>Height %1 m: expected from %2 to %3 m</source>
        <translation>Hauteur %1 m : attendue de %2 à %3 m</translation>
    </message>
    <message>
        <source>Height of the camera or tower above the water, in metres</source>
        <translation>Hauteur de la caméra ou de la tour au-dessus de l&apos;eau, en mètres</translation>
    </message>
    <message>
        <source>Every point lies more than 1 km from the instrument&apos;s position (%1; %2): the buoy radius is added away from it. Is the instrument&apos;s position missing?</source>
        <translation>Tous les points sont à plus de 1 km de la position de l&apos;instrument (%1 ; %2) : le rayon de bouée est ajouté à l&apos;opposé de l&apos;instrument. La position de l&apos;instrument manque-t-elle ?</translation>
    </message>
    <message>
        <source>%1 points imported: %2</source>
        <translation>%1 points importés : %2</translation>
    </message>
    <message>
        <source>Readings cleared, taken in another survey mode: %1</source>
        <translation>Lectures effacées, prises dans une autre méthode de relevé : %1</translation>
    </message>
    <message>
        <source>Not in the file, left unchanged: %1</source>
        <translation>Absents du fichier, laissés inchangés : %1</translation>
    </message>
    <message>
        <source>%1 is named on lines %2: line %3 was imported</source>
        <translation>%1 est nommé aux lignes %2 : la ligne %3 a été importée</translation>
    </message>
    <message>
        <source>Line %1 skipped: no point of this course is named &apos;%2&apos;</source>
        <translation>Ligne %1 ignorée : aucun point de ce parcours ne s&apos;appelle « %2 »</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2 fields where the header has %3</source>
        <translation>Ligne %1 ignorée : %2 champs alors que l&apos;en-tête en a %3</translation>
    </message>
    <message>
        <source>Checks not met</source>
        <translation>Contrôles non satisfaits</translation>
    </message>
    <message>
        <source>All checks met.</source>
        <translation>Tous les contrôles sont satisfaits.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>outside its limits</source>
        <translation>hors de ses limites</translation>
    </message>
    <message>
        <source>allowed %1 to %2</source>
        <translation>admis de %1 à %2</translation>
    </message>
    <message>
        <source>allowed %1 to %2 (nominal %3)</source>
        <translation>admis de %1 à %2 (nominal %3)</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>at most %1, right and left heights at most %2 apart</source>
        <translation>au plus %1, hauteurs droite et gauche à %2 d&apos;écart au plus</translation>
    </message>
    <message>
        <source>allowed %1 to %2, the two sides at most %3 apart</source>
        <translation>admis de %1 à %2, les deux côtés à %3 d&apos;écart au plus</translation>
    </message>
    <message>
        <source>within 0.5 m of half the length to the 7.00 m line</source>
        <translation>à 0,5 m près de la moitié de la longueur jusqu&apos;à la ligne des 7,00 m</translation>
    </message>
    <message>
        <source>Ramp %1, right side, height</source>
        <translation>Tremplin %1, côté droit, hauteur</translation>
    </message>
    <message>
        <source>Ramp %1, right side, length</source>
        <translation>Tremplin %1, côté droit, longueur</translation>
    </message>
    <message>
        <source>Ramp %1, right side, ratio</source>
        <translation>Tremplin %1, côté droit, rapport</translation>
    </message>
    <message>
        <source>Ramp %1, left side, height</source>
        <translation>Tremplin %1, côté gauche, hauteur</translation>
    </message>
    <message>
        <source>Ramp %1, left side, length</source>
        <translation>Tremplin %1, côté gauche, longueur</translation>
    </message>
    <message>
        <source>Ramp %1, left side, ratio</source>
        <translation>Tremplin %1, côté gauche, rapport</translation>
    </message>
</context>
<context>
    <name>zandavo::CorrectionsPrint</name>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Moves that bring each point to its exact place (metres); along: towards the axis end, across: towards the boat path.</source>
        <translation>Déplacements qui amènent chaque point à sa place exacte (mètres) ; axial : vers l&apos;extrémité de l&apos;axe, transversal : vers la trajectoire du bateau.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Along</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Transv.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Bearing °</source>
        <translation>Gisement °</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Mesures corrigées</translation>
    </message>
    <message>
        <source>Every point is at its exact place.</source>
        <translation>Chaque point est à sa place exacte.</translation>
    </message>
    <message>
        <source>Setting-out sheet</source>
        <translation>Fiche d&apos;implantation</translation>
    </message>
    <message>
        <source>Horizontal angles (%1) and horizontal distances (m) to the exact places.</source>
        <translation>Angles horizontaux (%1) et distances horizontales (m) vers les places exactes.</translation>
    </message>
    <message>
        <source>Station %1 at X %2, Y %3</source>
        <translation>Station %1 en X %2, Y %3</translation>
    </message>
    <message>
        <source>: zero direction as in the survey</source>
        <translation> : origine des angles comme lors du relevé</translation>
    </message>
    <message>
        <source>: sight station %1 and set the reading to %2</source>
        <translation> : viser la station %1 et régler la lecture à %2</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Angle St%1</translation>
    </message>
    <message>
        <source>St%1 distance</source>
        <translation>Distance St%1</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Drift of every point in the course&apos;s axes (metres), then the verdicts that changed.</source>
        <translation>Dérive de chaque point dans les axes du parcours (mètres), puis les verdicts qui ont changé.</translation>
    </message>
    <message>
        <source>X before</source>
        <translation>X avant</translation>
    </message>
    <message>
        <source>Y before</source>
        <translation>Y avant</translation>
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
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed (severity %1)</source>
        <translation>échec (gravité %1)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Verdict before</source>
        <translation>Verdict avant</translation>
    </message>
    <message>
        <source>Verdict after</source>
        <translation>Verdict après</translation>
    </message>
    <message>
        <source>No verdict changed.</source>
        <translation>Aucun verdict n&apos;a changé.</translation>
    </message>
</context>
<context>
    <name>zandavo::OfficialsPrint</name>
    <message>
        <source>CHIEF JUDGE and OFFICIALS REPORT</source>
        <translation>RAPPORT DU JUGE PRINCIPAL ET DES OFFICIELS</translation>
    </message>
    <message>
        <source>Chief Judge and panel Officials to subscribe:</source>
        <translation>Signatures du juge principal et des officiels du jury :</translation>
    </message>
    <message>
        <source>&quot;I certify compliance with all IWWF and E&amp;A Rules governing the competition.</source>
        <translation>« Je certifie le respect de toutes les règles IWWF et E&amp;A régissant la compétition.</translation>
    </message>
    <message>
        <source>I am satisfied with the conduct of the event.&quot;</source>
        <translation>Je suis satisfait du déroulement de l&apos;épreuve. »</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Official name</source>
        <translation>Nom de l&apos;officiel</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation>Qual.</translation>
    </message>
    <message>
        <source>License/Id</source>
        <translation>Licence/Id</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>zandavo::RopeTablesPrint</name>
    <message>
        <source>Rope deviations</source>
        <translation>Écarts des cordes</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Cordes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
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
        <translation>Hauteur A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Hauteur B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Hauteur C :</translation>
    </message>
</context>
<context>
    <name>zandavo::SurveyPrint</name>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Date et heure du relevé</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>%1 of %2 measures within tolerance</source>
        <translation>%1 mesures sur %2 dans les tolérances</translation>
    </message>
    <message>
        <source>; %1 outside:</source>
        <translation> ; %1 hors tolérance :</translation>
    </message>
    <message>
        <source>Key: XX beside a measure: outside its limits; grey row: outside, of severity 1 (orange on screen); black row: outside, of severity 2 (yellow on screen). XX beside a circle: error circle above 0.10 m. A bar under a reading: 0.5 mm for every change after the first. Lengths in metres; angles in degrees (°) unless the column says otherwise.</source>
        <translation>Légende : XX à côté d&apos;une mesure : hors de ses limites ; ligne grise : hors limites, de gravité 1 (orange à l&apos;écran) ; ligne noire : hors limites, de gravité 2 (jaune à l&apos;écran). XX à côté d&apos;un cercle : cercle d&apos;erreur supérieur à 0,10 m. Une barre sous une lecture : 0,5 mm pour chaque modification après la première. Longueurs en mètres ; angles en degrés (°) sauf si la colonne indique une autre unité.</translation>
    </message>
    <message>
        <source>Jump direction: %1</source>
        <translation>Sens du saut : %1</translation>
    </message>
    <message>
        <source>Cable direction: %1</source>
        <translation>Sens du câble : %1</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance: %1</source>
        <translation>Rayon de bouée ajouté à la distance polaire : %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Options: %1</source>
        <translation>Options : %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commentaires : %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TAboutBox</name>
    <message>
        <source>A propos...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © Vantrel. All rights reserved.</source>
        <translation>Copyright © Vantrel. Tous droits réservés.</translation>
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
        <translation>Assistant de &amp;démarrage...</translation>
    </message>
    <message>
        <source>Show the start assistant</source>
        <translation>Afficher l&apos;assistant de démarrage</translation>
    </message>
    <message>
        <source>&amp;New file assistant...</source>
        <translation>Assistant &amp;nouveau fichier...</translation>
    </message>
    <message>
        <source>Create a new homologation file with the assistant</source>
        <translation>Créer un nouveau fichier d&apos;homologation avec l&apos;assistant</translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation>Rechercher une mise à jour...</translation>
    </message>
    <message>
        <source>Check online if an update is available</source>
        <translation>Vérifier en ligne si une mise à jour est disponible</translation>
    </message>
    <message>
        <source>&amp;Mail to ...</source>
        <translation>Envoyer &amp;à ...</translation>
    </message>
    <message>
        <source>Mail this file to someone</source>
        <translation>Envoyer ce fichier par courriel à un destinataire</translation>
    </message>
    <message>
        <source>Mail to &amp;IWWF ...</source>
        <translation>Envoyer à l&apos;&amp;IWWF ...</translation>
    </message>
    <message>
        <source>Mail this file to IWWF</source>
        <translation>Envoyer ce fichier à l&apos;IWWF</translation>
    </message>
    <message>
        <source>Mail to &amp;E&amp;&amp;A ...</source>
        <translation>Envoyer à &amp;E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to E&amp;A conf. ...</source>
        <translation>Envoyer ce fichier à la conf. E&amp;A ...</translation>
    </message>
    <message>
        <source>Mail to IWWF &amp;and E&amp;&amp;A ...</source>
        <translation>Envoyer à l&apos;IWWF e&amp;t E&amp;&amp;A ...</translation>
    </message>
    <message>
        <source>Mail this file to both IWWF and E&amp;A</source>
        <translation>Envoyer ce fichier à l&apos;IWWF et à E&amp;A</translation>
    </message>
    <message>
        <source>&amp;Mail this file to</source>
        <translation>Envoyer par &amp;courriel</translation>
    </message>
    <message>
        <source>This file has never been saved. Save it before mailing it.</source>
        <translation>Ce fichier n&apos;a jamais été enregistré. Enregistrez-le avant de l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Homologation Dossier %1</source>
        <translation>Dossier d&apos;homologation %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TCorrectionsModel</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Along (m)</source>
        <translation>Axial (m)</translation>
    </message>
    <message>
        <source>Across (m)</source>
        <translation>Transv. (m)</translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>Bearing (°)</source>
        <translation>Gisement (°)</translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation>Mesures corrigées</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>À faire</translation>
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
Fichier introuvable.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program (process %2).<byte value="xd"/>
<byte value="xd"/>
Changes saved from two windows overwrite each other.</source>
        <translation>%1 est ouvert dans une autre fenêtre de ce programme (processus %2).<byte value="xd"/>
<byte value="xd"/>
Les modifications enregistrées depuis deux fenêtres s&apos;écrasent mutuellement.</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Aller à cette fenêtre</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation>Ouvrir &amp;quand même</translation>
    </message>
    <message>
        <source>That window does not answer.</source>
        <translation>Cette fenêtre ne répond pas.</translation>
    </message>
    <message>
        <source> (recovered).hom</source>
        <translation> (récupéré).hom</translation>
    </message>
    <message>
        <source>The recovered copy was not written completely: part of your changes may be missing.<byte value="xd"/>
<byte value="xd"/>
Saving over %1 will ask whether to keep a copy of it.</source>
        <translation>La copie récupérée n&apos;a pas été écrite entièrement : une partie de vos modifications peut manquer.<byte value="xd"/>
<byte value="xd"/>
En enregistrant par-dessus %1, il vous sera demandé s&apos;il faut en garder une copie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was not read completely: saving over it will ask whether to keep a copy of the original.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le fichier n&apos;a pas été lu entièrement : en l&apos;enregistrant par-dessus, il vous sera demandé s&apos;il faut garder une copie de l&apos;original.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has been modified.<byte value="xd"/>
<byte value="xd"/>
Do you want to save the modifications ?</source>
        <translation>Le fichier « %1 » a été modifié.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation>%1 a été modifié par un autre programme depuis que vous l&apos;avez ouvert.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>%1 was not read completely. Saving will replace it with what was read. Keep a copy of the original?</source>
        <translation>%1 n&apos;a pas été lu entièrement. L&apos;enregistrement le remplacera par ce qui a été lu. Garder une copie de l&apos;original ?</translation>
    </message>
    <message>
        <source>The original was kept as %1.</source>
        <translation>L&apos;original a été conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 is open in another window of this program too.</source>
        <translation>%1 est aussi ouvert dans une autre fenêtre de ce programme.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Fichiers d&apos;homologation (*.hom)</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Reload it?</source>
        <translation>%1 a été modifié par un autre programme depuis que vous l&apos;avez ouvert. Le recharger ?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Garder cette version</translation>
    </message>
</context>
<context>
    <name>zandavo::TEditHistory</name>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation>Modifier « %1 »</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormAudioSlalomRopes</name>
    <message>
        <source>Audi Slalom Ropes</source>
        <translation>Cordes du slalom audio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Audio slalom rope deviations</source>
        <translation>Écarts des cordes du slalom audio</translation>
    </message>
    <message>
        <source>maximum 1,04 m</source>
        <translation>maximum 1,04 m</translation>
    </message>
    <message>
        <source>exact 1,01 m</source>
        <translation>exact 1,01 m</translation>
    </message>
    <message>
        <source>minimum 0,98 m</source>
        <translation>minimum 0,98 m</translation>
    </message>
    <message>
        <source>rope length 1,825 m</source>
        <translation>longueur de corde 1,825 m</translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation>Cordes</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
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
        <translation>Diamètre de bouée</translation>
    </message>
    <message>
        <source> Shape </source>
        <translation> Forme </translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation>Bouée sphérique</translation>
    </message>
    <message>
        <source>Cylindrical buoy</source>
        <translation>Bouée cylindrique</translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Sighting height :</source>
        <translation>Hauteur de visée :</translation>
    </message>
    <message>
        <source>(above water)</source>
        <translation>(au-dessus de l&apos;eau)</translation>
    </message>
    <message>
        <source>Radius at sighting height :</source>
        <translation>Rayon à la hauteur de visée :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>Check for update...</source>
        <translation>Rechercher une mise à jour...</translation>
    </message>
    <message>
        <source>Check online if an update is available.
You have to allow Zandavo to access internet.</source>
        <translation>Vérifier en ligne si une mise à jour est disponible.
Vous devez autoriser Zandavo à accéder à internet.</translation>
    </message>
    <message>
        <source>check for update on programm start</source>
        <translation>rechercher une mise à jour au démarrage du programme</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>What&apos;s new...</source>
        <translation>Nouveautés...</translation>
    </message>
    <message>
        <source>Zandavo download page...</source>
        <translation>Page de téléchargement de Zandavo...</translation>
    </message>
    <message>
        <source>Your version :</source>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source>Latest version :</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Download update...</source>
        <translation>Télécharger la mise à jour...</translation>
    </message>
    <message>
        <source>Install update...</source>
        <translation>Installer la mise à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation>Vous avez déjà la dernière version.</translation>
    </message>
    <message>
        <source>The update server gives an installer name that cannot be used: %1</source>
        <translation>Le serveur de mise à jour donne un nom d&apos;installateur inutilisable : %1</translation>
    </message>
    <message>
        <source>downloading update %1 ...</source>
        <translation>téléchargement de la mise à jour %1 ...</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connexion interrompue à la demande</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Do you want to exit Zandavo and install update %1 ?</source>
        <translation>Voulez-vous quitter Zandavo et installer la mise à jour %1 ?</translation>
    </message>
    <message>
        <source>Error: version information not available.</source>
        <translation>Erreur : informations de version non disponibles.</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCorrections</name>
    <message>
        <source>Fixing the course</source>
        <translation>Correction du parcours</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Setting-out</source>
        <translation>Implantation</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Save pages as PDF...</source>
        <translation>Enregistrer les pages en PDF...</translation>
    </message>
    <message>
        <source>Save pages as PDF</source>
        <translation>Enregistrer les pages en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Moves in metres that bring each point to its exact place: along the axis towards its end, across towards the boat path. Coloured rows are needed for a failing measure.</source>
        <translation>Déplacements en mètres qui amènent chaque point à sa place exacte : le long de l&apos;axe vers son extrémité, en travers vers la trajectoire du bateau. Les lignes colorées sont nécessaires pour une mesure hors tolérance.</translation>
    </message>
    <message>
        <source>Earlier survey:</source>
        <translation>Relevé précédent :</translation>
    </message>
    <message>
        <source>Setting-out angles need a survey from stations or a polar survey.</source>
        <translation>Les angles d&apos;implantation exigent un relevé depuis des stations ou un relevé polaire.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>St%1: sight St%2 and set %3</source>
        <translation>St%1 : viser St%2 et régler %3</translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation>Angle St%1</translation>
    </message>
    <message>
        <source>St%1 distance (m)</source>
        <translation>Distance St%1 (m)</translation>
    </message>
    <message>
        <source>Angles in %1 to the exact places. %2</source>
        <translation>Angles en %1 vers les places exactes. %2</translation>
    </message>
    <message>
        <source>Point / measure</source>
        <translation>Point / mesure</translation>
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
        <translation>Distance (m)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDossier2026</name>
    <message>
        <source>&amp;Competition</source>
        <translation>&amp;Compétition</translation>
    </message>
    <message>
        <source>&amp;Boat checklist</source>
        <translation>Contrôles &amp;bateau</translation>
    </message>
    <message>
        <source>&amp;Slalom checklist</source>
        <translation>Contrôles &amp;slalom</translation>
    </message>
    <message>
        <source>&amp;Tricks checkList</source>
        <translation>Contrôles &amp;figures</translation>
    </message>
    <message>
        <source>&amp;Jump checklist</source>
        <translation>Contrôles sa&amp;ut</translation>
    </message>
    <message>
        <source>Jump setup</source>
        <translation>Réglage du saut</translation>
    </message>
    <message>
        <source>Checklist &amp;1</source>
        <translation>Contrôles &amp;1</translation>
    </message>
    <message>
        <source>Checklist &amp;2</source>
        <translation>Contrôles &amp;2</translation>
    </message>
    <message>
        <source>Checklist &amp;3</source>
        <translation>Contrôles &amp;3</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Contrô&amp;les</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Saut</translation>
    </message>
    <message>
        <source>&amp;Measurement</source>
        <translation>&amp;Mesures</translation>
    </message>
    <message>
        <source>&amp;Ramp setting</source>
        <translation>Réglage du &amp;tremplin</translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation>&amp;Remarques</translation>
    </message>
    <message>
        <source>&amp;Notice</source>
        <translation>&amp;Avis</translation>
    </message>
    <message>
        <source>&amp;Dossier</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;&lt; Previous</source>
        <translation>&amp;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &amp;&gt;</source>
        <translation>Suivant &amp;&gt;</translation>
    </message>
    <message>
        <source>If checked and any variation to the rules put an X and explain in &quot;Remarks&quot; section.
If checked and all according to rules put OK. Not applicable is NA.</source>
        <translation>Si contrôlé et écart aux règles, mettre un X et expliquer dans la section « Remarques ».
Si contrôlé et tout conforme aux règles, mettre OK. Non applicable : NA.</translation>
    </message>
    <message>
        <source>Jump ramp measurement</source>
        <translation>Mesure du tremplin</translation>
    </message>
    <message>
        <source>Video Jump measurement setup</source>
        <translation>Installation de la mesure vidéo du saut</translation>
    </message>
    <message>
        <source>Ramp setting</source>
        <translation>Réglage du tremplin</translation>
    </message>
    <message>
        <source>Homologator&apos;s and Chief Judge recommendation to Tournament Council</source>
        <translation>Recommandation de l&apos;homologateur et du juge principal au conseil de compétition</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Record,  L-Ranking List,  M-Ranking List limitée,  N-Normal (hors liste),  F-Fédéral,  G-Régional,  X-Non homologué</translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation>R-Record,  L-Ranking List,  N-Normal (hors liste),  F-Fédéral,  G-Régional,  X-Non homologué</translation>
    </message>
    <message>
        <source>Ramp Setting Right side</source>
        <translation>Réglage du tremplin côté droit</translation>
    </message>
    <message>
        <source>Ramp Setting Left side</source>
        <translation>Réglage du tremplin côté gauche</translation>
    </message>
    <message>
        <source>HOMOLOGATOR&apos;S REMARKS</source>
        <translation>REMARQUES DE L&apos;HOMOLOGATEUR</translation>
    </message>
    <message>
        <source>Remarks :</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Print notice</source>
        <translation>Imprimer l&apos;avis</translation>
    </message>
    <message>
        <source>Export notice to PDF...</source>
        <translation>Exporter l&apos;avis en PDF...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Export notice to PDF</source>
        <translation>Exporter l&apos;avis en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>File Reading error: Invalid format
%1</source>
        <translation>Erreur de lecture du fichier : format non valide
%1</translation>
    </message>
    <message>
        <source>%1 - Homologation notice</source>
        <translation>%1 - Avis d&apos;homologation</translation>
    </message>
    <message>
        <source>The remarks</source>
        <translation>Les remarques</translation>
    </message>
    <message>
        <source>The dossier</source>
        <translation>Le dossier</translation>
    </message>
    <message>
        <source>Homologator&apos;s name and E-mail</source>
        <translation>Nom et e-mail de l&apos;homologateur</translation>
    </message>
    <message>
        <source>Chief Judge&apos;s name and E-mail</source>
        <translation>Nom et e-mail du juge principal</translation>
    </message>
    <message>
        <source>Scorer&apos;s name and E-mail</source>
        <translation>Nom et e-mail du calculateur</translation>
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
        <translation>Mesure signalée suivante</translation>
    </message>
    <message>
        <source>Previous flagged measure</source>
        <translation>Mesure signalée précédente</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Niveau d&apos;homologation</translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation>Mode de calcul</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Méthode de relevé</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d&apos;angle</translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation>Axe X :</translation>
    </message>
    <message>
        <source>Jump direction :</source>
        <translation>Sens du saut :</translation>
    </message>
    <message>
        <source>Cable direction :</source>
        <translation>Sens du câble :</translation>
    </message>
    <message>
        <source>Ropes/speeds...</source>
        <translation>Cordes/vitesses...</translation>
    </message>
    <message>
        <source>Ropes...</source>
        <translation>Cordes...</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Add buoy radius</source>
        <translation>Ajouter le rayon de bouée</translation>
    </message>
    <message>
        <source>check for prismless theodolite</source>
        <translation>à cocher pour un théodolite sans prisme</translation>
    </message>
    <message>
        <source>to polar distance</source>
        <translation>à la distance polaire</translation>
    </message>
    <message>
        <source>Guide buoy diameter...</source>
        <translation>Ø bouées de guidage...</translation>
    </message>
    <message>
        <source>Slalom buoy diameter...</source>
        <translation>Ø bouées de slalom...</translation>
    </message>
    <message>
        <source>Jump box buoy diameter...</source>
        <translation>Ø bouées couloir de saut...</translation>
    </message>
    <message>
        <source>Gate buoy diameter...</source>
        <translation>Ø bouées de porte...</translation>
    </message>
    <message>
        <source>Survey date &amp; time</source>
        <translation>Date et heure du relevé</translation>
    </message>
    <message>
        <source>Survey comments</source>
        <translation>Commentaires du relevé</translation>
    </message>
    <message>
        <source>in centimetres; a value below 1 is taken as metres (0.22 is 22 cm)</source>
        <translation>en centimètres ; une valeur inférieure à 1 est prise en mètres (0,22 vaut 22 cm)</translation>
    </message>
    <message>
        <source>Buoy diameter, %1</source>
        <translation>Diamètre de bouée, %1</translation>
    </message>
    <message>
        <source>%1

Points cannot be imported into meter tables.</source>
        <translation>%1

Les points ne peuvent pas être importés dans les tables métriques.</translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation>%1

Le fichier ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1

The points of this file cannot be imported. %2</source>
        <translation>%1

Les points de ce fichier ne peuvent pas être importés. %2</translation>
    </message>
    <message>
        <source>A comment line is too long to edit here: it is shown cut and kept unchanged.</source>
        <translation>Une ligne de commentaire est trop longue pour être modifiée ici : elle est affichée tronquée et conservée telle quelle.</translation>
    </message>
    <message>
        <source>The survey comments</source>
        <translation>Les commentaires du relevé</translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation>Homologation</translation>
    </message>
    <message>
        <source>Fixing the course...</source>
        <translation>Correction du parcours...</translation>
    </message>
    <message>
        <source>Instrument position (m)</source>
        <translation>Position de l&apos;instrument (m)</translation>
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
        <translation>Emplacement de l&apos;instrument, dans le repère des coordonnées : le rayon de bouée est ajouté à l&apos;opposé de l&apos;instrument</translation>
    </message>
    <message>
        <source>Sight height: where the beam meets the buoy above the water, %1; on the rows of cameras and towers, their height above the water in metres</source>
        <translation>Hauteur de visée : là où le faisceau touche la bouée au-dessus de l&apos;eau, %1 ; sur les lignes des caméras et des tours, leur hauteur au-dessus de l&apos;eau en mètres</translation>
    </message>
    <message>
        <source>%1

These points are named on more than one line: %2.

Yes imports the first line of each, No the last one.</source>
        <translation>%1

Ces points sont nommés sur plus d&apos;une ligne : %2.

Oui importe la première ligne de chacun, Non la dernière.</translation>
    </message>
    <message>
        <source>The points table</source>
        <translation>Le tableau des points</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 holds a reading already. Replace it with the reading received?</source>
        <translation>%1 contient déjà une lecture. La remplacer par la lecture reçue ?</translation>
    </message>
    <message>
        <source>1 cell was not read whole: it is marked.</source>
        <translation>1 cellule n&apos;a pas été lue entièrement : elle est marquée.</translation>
    </message>
    <message>
        <source>%1 cells were not read whole: they are marked.</source>
        <translation>%1 cellules n&apos;ont pas été lues entièrement : elles sont marquées.</translation>
    </message>
    <message>
        <source>The pasted text is wider than the columns shown: some of its values would go into hidden columns (%1). Paste anyway?</source>
        <translation>Le texte collé est plus large que les colonnes affichées : certaines de ses valeurs iraient dans des colonnes masquées (%1). Coller quand même ?</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormJury</name>
    <message>
        <source>Search officials in world wide database</source>
        <translation>Rechercher des officiels dans la base mondiale</translation>
    </message>
    <message>
        <source>Official list - Waterski</source>
        <translation>Liste des officiels - Ski nautique</translation>
    </message>
    <message>
        <source>Official list - Disabled</source>
        <translation>Liste des officiels - Handiski</translation>
    </message>
    <message>
        <source>Official list - Cableski</source>
        <translation>Liste des officiels - Téléski</translation>
    </message>
    <message>
        <source>Official list - Barefoot</source>
        <translation>Liste des officiels - Pieds nus</translation>
    </message>
    <message>
        <source>The officials list</source>
        <translation>La liste des officiels</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormNote</name>
    <message>
        <source>The note</source>
        <translation>La note</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormSerialReading</name>
    <message>
        <source>Press start to read angles from theodolite.
Leave this window open, and click on the line (or cell) 
where you want the reading to be.

Press &apos;send&apos; on your theodolite to send reading on the selected line.</source>
        <translation>Appuyez sur Démarrer pour lire les angles du théodolite.
Laissez cette fenêtre ouverte et cliquez sur la ligne (ou la cellule) 
où la lecture doit aller.

Appuyez sur « send » sur votre théodolite pour envoyer la lecture sur la ligne sélectionnée.</translation>
    </message>
    <message>
        <source>Serial port reading</source>
        <translation>Lecture par port série</translation>
    </message>
    <message>
        <source>Edit .theo file</source>
        <translation>Modifier le fichier .theo</translation>
    </message>
    <message>
        <source>Refresh COM port list</source>
        <translation>Actualiser la liste des ports COM</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Ouvrir dans l&apos;explorateur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Save received data...</source>
        <translation>Enregistrer les données reçues...</translation>
    </message>
    <message>
        <source>Theodolite :</source>
        <translation>Théodolite :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Received data :</source>
        <translation>Données reçues :</translation>
    </message>
    <message>
        <source>No theodolite selected.</source>
        <translation>Aucun théodolite sélectionné.</translation>
    </message>
    <message>
        <source>Theodolite configuration file not found.</source>
        <translation>Fichier de configuration du théodolite introuvable.</translation>
    </message>
    <message>
        <source>The theodolite configuration gives neither an end text (End) nor a record length (Length) in its [Data] section, so no reading can be cut from the data received.</source>
        <translation>La configuration du théodolite ne donne ni texte de fin (End) ni longueur d&apos;enregistrement (Length) dans sa section [Data] : aucune lecture ne peut être extraite des données reçues.</translation>
    </message>
    <message>
        <source>Receiving data from &apos;%1&apos; at %2 bps :</source>
        <translation>Réception des données de « %1 » à %2 bps :</translation>
    </message>
    <message>
        <source>No response from theodolite</source>
        <translation>Pas de réponse du théodolite</translation>
    </message>
    <message>
        <source>The theodolite configuration file &apos;%1&apos; cannot be copied to &apos;%2&apos;.</source>
        <translation>Le fichier de configuration du théodolite « %1 » ne peut pas être copié vers « %2 ».</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;.</source>
        <translation>Impossible d&apos;ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>Save received data</source>
        <translation>Enregistrer les données reçues</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>Do you want to close the communication with the theodolite ?</source>
        <translation>Voulez-vous fermer la communication avec le théodolite ?</translation>
    </message>
    <message>
        <source>Next row after each reading</source>
        <translation>Ligne suivante après chaque lecture</translation>
    </message>
    <message>
        <source>After a reading, the next one goes to the row below</source>
        <translation>Après une lecture, la suivante va à la ligne du dessous</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) ignored</source>
        <translation>
            <numerusform>%n enregistrement ignoré</numerusform>
            <numerusform>%n enregistrements ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not placed</source>
        <translation>%1 : non placé</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>The received data</source>
        <translation>Les données reçues</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormStart</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;What&apos;s new...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Nouveautés...&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Files recently used</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>or create a new homologation file</source>
        <translation>ou créer un nouveau fichier d&apos;homologation</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>New version %1 is available.</source>
        <translation>La nouvelle version %1 est disponible.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Télécharger...</translation>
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
        <translation>Distances :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation>Hauteur A :</translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation>Hauteur B :</translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation>Hauteur C :</translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation>Slalom Axe1-Axe2</translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation>Saut C1-C2</translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation>Saut C3-C4</translation>
    </message>
    <message>
        <source>The ropes and speeds</source>
        <translation>Les cordes et vitesses</translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>New homologation file assistant</source>
        <translation>Assistant nouveau fichier d&apos;homologation</translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance</source>
        <translation>Ajouter le rayon de bouée à la distance polaire</translation>
    </message>
    <message>
        <source>check it for prismless theodolite</source>
        <translation>à cocher pour un théodolite sans prisme</translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation>Méthode de relevé</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d&apos;angle</translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation>Niveau d&apos;homologation</translation>
    </message>
    <message>
        <source>Disciplines</source>
        <translation>Disciplines</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Create file</source>
        <translation>Créer le fichier</translation>
    </message>
    <message>
        <source>4 buoys slalom course</source>
        <translation>Parcours de slalom 4 bouées</translation>
    </message>
    <message>
        <source>8 buoys slalom course</source>
        <translation>Parcours de slalom 8 bouées</translation>
    </message>
    <message>
        <source>Waterski classic</source>
        <translation>Ski nautique classique</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Handiski</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Téléski</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Pieds nus</translation>
    </message>
    <message>
        <source>Homologation dossier &amp;&amp; official list</source>
        <translation>Dossier d&apos;homologation &amp;&amp; liste des officiels</translation>
    </message>
    <message>
        <source>Slalom course</source>
        <translation>Parcours de slalom</translation>
    </message>
    <message>
        <source>Trick course</source>
        <translation>Parcours de figures</translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation>Parcours de saut</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polaire</translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation>3 stations</translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation>Stations 1,2</translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation>Stations 1,3</translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation>Stations 2,3</translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation>Coordonnées X,Y</translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation>Coordonnées GPS</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Decimal Degres</source>
        <translation>Degrés décimaux</translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation>Degrés min sec</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ranking List</source>
        <translation>Ranking List</translation>
    </message>
</context>
<context>
    <name>zandavo::THelpWindow</name>
    <message>
        <source>Zandavo - User guide</source>
        <translation>Zandavo - Guide de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>zandavo::THttpClient</name>
    <message>
        <source>The update address %1 is refused: only https:// addresses are used.</source>
        <translation>L&apos;adresse de mise à jour %1 est refusée : seules les adresses https:// sont utilisées.</translation>
    </message>
</context>
<context>
    <name>zandavo::TImportReadingsDialog</name>
    <message>
        <source>Import readings</source>
        <translation>Importer des lectures</translation>
    </message>
    <message>
        <source>%1: %2, set-ups: %3, sightings: %4</source>
        <translation>%1 : %2, mises en station : %3, visées : %4</translation>
    </message>
    <message>
        <source>Set-ups of the file and the station each one was:</source>
        <translation>Mises en station du fichier et station de chacune :</translation>
    </message>
    <message>
        <source>Point ids that name no point of the course:</source>
        <translation>Identifiants ne désignant aucun point du parcours :</translation>
    </message>
    <message>
        <source>First sighting</source>
        <translation>Première visée</translation>
    </message>
    <message>
        <source>Last sighting</source>
        <translation>Dernière visée</translation>
    </message>
    <message>
        <source>Mean (angles averaged on the circle)</source>
        <translation>Moyenne (angles moyennés sur le cercle)</translation>
    </message>
    <message>
        <source>Point sighted more than once:</source>
        <translation>Point visé plusieurs fois :</translation>
    </message>
    <message>
        <source>Readings to write</source>
        <translation>Lectures à écrire</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation>Remplace</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Lines not used</source>
        <translation>Lignes non utilisées</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Mise en station</translation>
    </message>
    <message>
        <source>Sightings</source>
        <translation>Visées</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importée</translation>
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
        <translation>Id dans le fichier</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Distance %1</source>
        <translation>Distance %1</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>From station %1</source>
        <translation>Depuis la station %1</translation>
    </message>
    <message>
        <source>Readings to write: %1, from %2 sightings. Lines of the file not used: %3.</source>
        <translation>Lectures à écrire : %1, issues de %2 visées. Lignes du fichier non utilisées : %3.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLanguageMenu</name>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language will change when Zandavo is started again.</source>
        <translation>La langue changera au prochain démarrage de Zandavo.</translation>
    </message>
</context>
<context>
    <name>zandavo::TLargeNoteView</name>
    <message>
        <source>%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its first %4. It is saved and printed whole.</source>
        <translation>%1 contient %2, plus que ce qu&apos;un éditeur accepte (%3) : il est affiché en lecture seule tel qu&apos;enregistré, limité à ses premiers %4. Il est enregistré et imprimé en entier.</translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>Waterski &amp;homologation dossier</source>
        <translation>&amp;Dossier d&apos;homologation ski nautique</translation>
    </message>
    <message>
        <source>Add a new waterski classic dossier to the file</source>
        <translation>Ajouter au fichier un nouveau dossier ski nautique classique</translation>
    </message>
    <message>
        <source>Disabled homologation dossier</source>
        <translation>Dossier d&apos;homologation handiski</translation>
    </message>
    <message>
        <source>Add a new disabled dossier to the file</source>
        <translation>Ajouter au fichier un nouveau dossier handiski</translation>
    </message>
    <message>
        <source>Cableski homologation dossier</source>
        <translation>Dossier d&apos;homologation téléski</translation>
    </message>
    <message>
        <source>Add a new cableski dossier to the file</source>
        <translation>Ajouter au fichier un nouveau dossier téléski</translation>
    </message>
    <message>
        <source>&amp;Official List</source>
        <translation>Liste des &amp;officiels</translation>
    </message>
    <message>
        <source>Add a waterski classic official list to the file</source>
        <translation>Ajouter au fichier une liste des officiels ski nautique classique</translation>
    </message>
    <message>
        <source>Add a disabled official list to the file</source>
        <translation>Ajouter au fichier une liste des officiels handiski</translation>
    </message>
    <message>
        <source>Add a cableski official list to the file</source>
        <translation>Ajouter au fichier une liste des officiels téléski</translation>
    </message>
    <message>
        <source>Add a barefoot official list to the file</source>
        <translation>Ajouter au fichier une liste des officiels pieds nus</translation>
    </message>
    <message>
        <source>Waterski &amp;slalom course</source>
        <translation>Parcours de &amp;slalom ski nautique</translation>
    </message>
    <message>
        <source>Add a new waterski classic slalom course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours de slalom ski nautique classique</translation>
    </message>
    <message>
        <source>&amp;8 buoys waterski slalom course</source>
        <translation>Parcours de slalom &amp;8 bouées ski nautique</translation>
    </message>
    <message>
        <source>Add a new 8 buoys waterski classic slalom course</source>
        <translation>Ajouter un nouveau parcours de slalom ski nautique classique 8 bouées</translation>
    </message>
    <message>
        <source>&amp;Disabled slalom course</source>
        <translation>Parcours de slalom &amp;handiski</translation>
    </message>
    <message>
        <source>Add a new disabled slalom course</source>
        <translation>Ajouter un nouveau parcours de slalom handiski</translation>
    </message>
    <message>
        <source>8 buoys disabled slalom course</source>
        <translation>Parcours de slalom handiski 8 bouées</translation>
    </message>
    <message>
        <source>Add a new 8 buoys disabled slalom course</source>
        <translation>Ajouter un nouveau parcours de slalom handiski 8 bouées</translation>
    </message>
    <message>
        <source>&amp;Audio slalom course</source>
        <translation>Parcours de slalom &amp;audio</translation>
    </message>
    <message>
        <source>Add a new audio slalom course</source>
        <translation>Ajouter un nouveau parcours de slalom audio</translation>
    </message>
    <message>
        <source>Waterski &amp;jump course</source>
        <translation>Parcours de sa&amp;ut ski nautique</translation>
    </message>
    <message>
        <source>Add a new waterski classic jump course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours de saut ski nautique classique</translation>
    </message>
    <message>
        <source>Ski &amp;flying course</source>
        <translation>Parcours de s&amp;ki flying</translation>
    </message>
    <message>
        <source>Add a new ski flying course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours de ski flying</translation>
    </message>
    <message>
        <source>Disabled jump course</source>
        <translation>Parcours de saut handiski</translation>
    </message>
    <message>
        <source>Add a new disabled jump course</source>
        <translation>Ajouter un nouveau parcours de saut handiski</translation>
    </message>
    <message>
        <source>Waterski &amp;trick course</source>
        <translation>Parcours de &amp;figures ski nautique</translation>
    </message>
    <message>
        <source>Add a new waterski classic tricks course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours de figures ski nautique classique</translation>
    </message>
    <message>
        <source>&amp;Barefoot jump course</source>
        <translation>Parcours de saut &amp;pieds nus</translation>
    </message>
    <message>
        <source>Add a new barefoot jump course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours de saut pieds nus</translation>
    </message>
    <message>
        <source>&amp;Cableski course</source>
        <translation>Parcours &amp;téléski</translation>
    </message>
    <message>
        <source>Add a new cableski course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours téléski</translation>
    </message>
    <message>
        <source>&amp;4 buoys cableski course</source>
        <translation>Parcours téléski &amp;4 bouées</translation>
    </message>
    <message>
        <source>Add a new 4 buoys cableski course to the file</source>
        <translation>Ajouter au fichier un nouveau parcours téléski 4 bouées</translation>
    </message>
    <message>
        <source>&amp;Video jump buoys</source>
        <translation>Bouées de saut &amp;vidéo</translation>
    </message>
    <message>
        <source>Add a new video jump buoys set to the file</source>
        <translation>Ajouter au fichier un nouveau jeu de bouées de saut vidéo</translation>
    </message>
    <message>
        <source>Barefoot video jump buoys</source>
        <translation>Bouées de saut vidéo pieds nus</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>Add a note to the file</source>
        <translation>Ajouter une note au fichier</translation>
    </message>
    <message>
        <source>Display options of the element list</source>
        <translation>Options d&apos;affichage de la liste des éléments</translation>
    </message>
    <message>
        <source>Click to show an element</source>
        <translation>Cliquer pour afficher un élément</translation>
    </message>
    <message>
        <source>New &amp;empty file...</source>
        <translation>Nouveau fichier &amp;vide...</translation>
    </message>
    <message>
        <source>Create a new homologation file</source>
        <translation>Créer un nouveau fichier d&apos;homologation</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a homologation file</source>
        <translation>Ouvrir un fichier d&apos;homologation</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the current homologation file</source>
        <translation>Fermer le fichier d&apos;homologation courant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save current homologation file</source>
        <translation>Enregistrer le fichier d&apos;homologation courant</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save current homologation file to another datafile</source>
        <translation>Enregistrer le fichier d&apos;homologation courant sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Print file...</source>
        <translation>&amp;Imprimer le fichier...</translation>
    </message>
    <message>
        <source>Print the complete homologation file</source>
        <translation>Imprimer le fichier d&apos;homologation complet</translation>
    </message>
    <message>
        <source>Print file to PDF...</source>
        <translation>Imprimer le fichier en PDF...</translation>
    </message>
    <message>
        <source>Print &amp;element...</source>
        <translation>Imprimer l&apos;&amp;élément...</translation>
    </message>
    <message>
        <source>Print current element</source>
        <translation>Imprimer l&apos;élément courant</translation>
    </message>
    <message>
        <source>Print &amp;element</source>
        <translation>Imprimer l&apos;&amp;élément</translation>
    </message>
    <message>
        <source>Print element to PDF...</source>
        <translation>Imprimer l&apos;élément en PDF...</translation>
    </message>
    <message>
        <source>Print s&amp;ketch...</source>
        <translation>Imprimer le &amp;croquis...</translation>
    </message>
    <message>
        <source>Print sketch only</source>
        <translation>Imprimer le croquis seul</translation>
    </message>
    <message>
        <source>Print sketch to PDF...</source>
        <translation>Imprimer le croquis en PDF...</translation>
    </message>
    <message>
        <source>Printer config&amp;uration...</source>
        <translation>Config&amp;uration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Rename element</source>
        <translation>&amp;Renommer l&apos;élément</translation>
    </message>
    <message>
        <source>Rename current element</source>
        <translation>Renommer l&apos;élément courant</translation>
    </message>
    <message>
        <source>Dupli&amp;cate element...</source>
        <translation>Dupli&amp;quer l&apos;élément...</translation>
    </message>
    <message>
        <source>Duplicate an element</source>
        <translation>Dupliquer un élément</translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation>Copier l&apos;élément</translation>
    </message>
    <message>
        <source>Paste element</source>
        <translation>Coller l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Delete element...</source>
        <translation>&amp;Supprimer l&apos;élément...</translation>
    </message>
    <message>
        <source>Delete current element</source>
        <translation>Supprimer l&apos;élément courant</translation>
    </message>
    <message>
        <source>&amp;Sketch</source>
        <translation>&amp;Croquis</translation>
    </message>
    <message>
        <source>Display sketch</source>
        <translation>Afficher le croquis</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm.</source>
        <translation>Afficher les meilleures stations|Déterminer et afficher les meilleures stations quand le cercle inscrit dépasse 10cm.</translation>
    </message>
    <message>
        <source>Rs232c</source>
        <translation>RS-232C</translation>
    </message>
    <message>
        <source>Read data with serial port</source>
        <translation>Lire les données par le port série</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Reset window panel sizes...</source>
        <translation>Réinitialiser la taille des panneaux...</translation>
    </message>
    <message>
        <source>Normal icons</source>
        <translation>Icônes normales</translation>
    </message>
    <message>
        <source>Display normal icons</source>
        <translation>Afficher des icônes normales</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Display small icons</source>
        <translation>Afficher de petites icônes</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>&amp;Waterski</source>
        <translation>&amp;Ski nautique</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Handiski</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Handiski</translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation>Téléski</translation>
    </message>
    <message>
        <source>&amp;Cableski</source>
        <translation>&amp;Téléski</translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation>Pieds nus</translation>
    </message>
    <message>
        <source>&amp;Barefoot</source>
        <translation>&amp;Pieds nus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open recent file</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation>Élé&amp;ment</translation>
    </message>
    <message>
        <source>&amp;New element</source>
        <translation>&amp;Nouvel élément</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New element</source>
        <translation>Nouvel élément</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Print element</source>
        <translation>Imprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Create a new element for this dossier</source>
        <translation>Créer un nouvel élément pour ce dossier</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation>Fichiers d&apos;homologation (*.hom)</translation>
    </message>
    <message>
        <source>Only one %1 is allowed.</source>
        <translation>Un seul élément « %1 » est permis.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an element: the homologation file uses it for its own settings.</source>
        <translation>« %1 » ne peut pas être le nom d&apos;un élément : le fichier d&apos;homologation l&apos;utilise pour ses propres réglages.</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>Do you want to duplicate &apos;%1&apos; ?</source>
        <translation>Voulez-vous dupliquer « %1 » ?</translation>
    </message>
    <message>
        <source>The pasted element</source>
        <translation>L&apos;élément collé</translation>
    </message>
    <message>
        <source>Do you want to remove &apos;%1&apos; from the dossier ?</source>
        <translation>Voulez-vous retirer « %1 » du dossier ?</translation>
    </message>
    <message>
        <source>Do you want to remove %1 elements from the dossier ?</source>
        <translation>Voulez-vous retirer %1 éléments du dossier ?</translation>
    </message>
    <message>
        <source>Do you want to reset the panel size ?</source>
        <translation>Voulez-vous réinitialiser la taille des panneaux ?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Rename element</source>
        <translation>Renommer l&apos;élément</translation>
    </message>
    <message>
        <source>Duplicate element</source>
        <translation>Dupliquer l&apos;élément</translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Element list display</source>
        <translation>Affichage de la liste des éléments</translation>
    </message>
    <message>
        <source>The name of an element cannot contain a line break.</source>
        <translation>Le nom d&apos;un élément ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>The name of an element cannot be empty.</source>
        <translation>Le nom d&apos;un élément ne peut pas être vide.</translation>
    </message>
    <message>
        <source>&amp;Import readings...</source>
        <translation>&amp;Importer des lectures...</translation>
    </message>
    <message>
        <source>Import the readings of a job recorded in the instrument</source>
        <translation>Importer les lectures d&apos;un travail enregistré dans l&apos;instrument</translation>
    </message>
    <message>
        <source>Recovery is off</source>
        <translation>Récupération désactivée</translation>
    </message>
    <message>
        <source>%1 is open in another window and was opened read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 est ouvert dans une autre fenêtre et a été ouvert en lecture seule : vos modifications peuvent être enregistrées dans un autre fichier avec Enregistrer sous...</translation>
    </message>
    <message>
        <source>%1 is read-only: your changes can be saved to another file with Save as...</source>
        <translation>%1 est en lecture seule : vos modifications peuvent être enregistrées dans un autre fichier avec Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
<context>
    <name>zandavo::TOfficialsModel</name>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Last (family) name</source>
        <translation>Nom (de famille)</translation>
    </message>
    <message>
        <source>First name (surname)</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Official ID</source>
        <translation>ID officiel</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation>Slalom</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
</context>
<context>
    <name>zandavo::TRecoveryStore</name>
    <message>
        <source>The recovery folder %1 cannot be made.</source>
        <translation>Le répertoire de récupération %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>No free recovery file name in %1.</source>
        <translation>Aucun nom de fichier de récupération libre dans %1.</translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 datant du %2 ?</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: the recovery folder %1 may not be written to.</source>
        <translation>Aucune copie de vos modifications ne peut être écrite : le répertoire de récupération %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>No copy of your changes can be written in the recovery folder %1 (is the disk full?).</source>
        <translation>Aucune copie de vos modifications ne peut être écrite dans le répertoire de récupération %1 (le disque est-il plein ?).</translation>
    </message>
    <message>
        <source>No copy of your changes can be written: %1: %2</source>
        <translation>Aucune copie de vos modifications ne peut être écrite : %1 : %2</translation>
    </message>
    <message>
        <source>These recovery files cannot be read (they were written by another version of the program, or are damaged):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Delete them, or keep them aside (they are not offered again)?</source>
        <translation>Ces fichiers de récupération ne peuvent pas être lus (ils ont été écrits par une autre version du programme, ou sont endommagés) :<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Les supprimer, ou les mettre de côté (ils ne seront plus proposés) ?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Keep aside</source>
        <translation>&amp;Mettre de côté</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was last saved %1.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le fichier a été enregistré pour la dernière fois le %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was changed since this copy was made: the copy opens as a separate unsaved document, and the file stays as it is.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Le fichier a été modifié depuis cette copie : la copie s&apos;ouvre comme un document séparé non enregistré, et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
This copy was not written completely: part of your changes may be missing.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Cette copie n&apos;a pas été écrite entièrement : une partie de vos modifications peut manquer.</translation>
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
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveyDateTimeEdit</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: type it as %2. The previous date is kept.</source>
        <translation>« %1 » n&apos;est pas une date : saisissez-la sous la forme %2. La date précédente est conservée.</translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation>Saisissez la date sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveySketch</name>
    <message>
        <source>Deviations from the theoretical places are drawn 10 times larger (1 m as 10 mm).</source>
        <translation>Les écarts par rapport aux places théoriques sont dessinés 10 fois plus grands (1 m pour 10 mm).</translation>
    </message>
    <message>
        <source>Arrows: the moves to the exact places.</source>
        <translation>Flèches : les déplacements vers les places exactes.</translation>
    </message>
</context>
<context>
    <name>zandavo::TTheodoliteCommunication2</name>
    <message>
        <source>Cannot read the theodolite configuration file &apos;%1&apos;: %2</source>
        <translation>Impossible de lire le fichier de configuration du théodolite « %1 » : %2</translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported on this system.</source>
        <translation>Les 1,5 bits de stop ne sont pas pris en charge sur ce système.</translation>
    </message>
    <message>
        <source>Cannot open port &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le port « %1 » : %2</translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation>La connexion à %1 a été perdue.</translation>
    </message>
</context>
<context>
    <name>zandavo::TUpdateDownload</name>
    <message>
        <source>Update is not available.<byte value="xd"/>
Please download the full latest version to update.</source>
        <translation>La mise à jour n&apos;est pas disponible.<byte value="xd"/>
Veuillez télécharger la dernière version complète pour mettre à jour.</translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation>Impossible de créer le répertoire %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>The update was not downloaded completely.</source>
        <translation>La mise à jour n&apos;a pas été téléchargée entièrement.</translation>
    </message>
    <message>
        <source>The downloaded update does not match its published checksum.</source>
        <translation>La mise à jour téléchargée ne correspond pas à sa somme de contrôle publiée.</translation>
    </message>
    <message>
        <source>The update is larger than %1 MB: the download was stopped.</source>
        <translation>La mise à jour dépasse %1 Mo : le téléchargement a été arrêté.</translation>
    </message>
</context>
<context>
    <name>zandavo::TVersionRequest</name>
    <message>
        <source>The update server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur de mise à jour est illisible.</translation>
    </message>
    <message>
        <source>The secure connection to the update server was refused: %1</source>
        <translation>La connexion sécurisée au serveur de mise à jour a été refusée : %1</translation>
    </message>
    <message>
        <source>The update server answered %1.</source>
        <translation>Le serveur de mise à jour a répondu %1.</translation>
    </message>
</context>
</TS>
