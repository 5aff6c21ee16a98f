<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DossierField</name>
    <message>
        <source>Code of competition :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site code :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of competition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: From : (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizing Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Location of site (ex Dubna: 56 44 03.28 N 37 07 41.54 E) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of competition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Were cash prizes or merchandise awarded (Yes/No)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Boats and equipment (W 5.01)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Arrangement for checking skis (W 5.08)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Arrangement for checking of skier supplied handles (W 5.11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Homologation notice posted before start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Automatic timing-jump( W 10.05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Jump distance indication (W 10.12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Video Jump Distance measurement (W 10.12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup video tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Automatic timing-slalom (W 8.05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Position and height of slalom towers (W 8.06 and W diagram 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12a. Slalom Officials (W 8.13) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Slalom buoys (W 8.07)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14.  Slalom Boat Path Monitoring System (BPMS) (W 8.15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14a. Video Screen Width Ratio of Far Gates (minimum 20%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14b. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14c. Boat Path Monitoring System Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(i)  Self-Check using BPMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ii) Comparing to Official Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centerline (Axe) - S1: (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centerline (Axe) - S6: (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14e. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename or Method Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. Trick course checked (W diagram 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. Position and height of trick towers (W 9.11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Judges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 set  of 3 Judges with immediate Video replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 sets  of 3 Judges with immediate Video replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17a. Video trick timing (W 9.14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operator: Additional Judge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or Chief Judge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. VHS video/digital tricks (W 9.17)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19. Manufacturer of Video Tricks Timing system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20. Slalom course type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20a. Boat course straightness checked visually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21. Jump Boat Path Monitoring (W 8.15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21. ASSG for Disabled V skiers :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21a. Video recording is minimum 704x480 pixels @ minimum 25fps (30fps if NTSC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21b. Boat Path Monitoring System Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centerline (Axe) - 180m: (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21d. Video of required passes or BPMS Data forwarded to Confederation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22. The ramp surface is a flat plane (W10.02f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (W 10.02a) at top (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at bottom (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to water line (W 10.02b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (W 10.02c)   (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal measurement (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center measurement (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron under water (W 10.02g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron full length (W 10.02g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sighting line (W 10.02i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure anchoring (W 10.02i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron Angle  (W 10.02k) Jump height (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio of Length/height (min:0.5, max:0.883)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 m buoy, survey X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 m buoy, survey Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 m buoy, video X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 m buoy, video Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third buoy, survey X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third buoy, survey Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third buoy, video X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third buoy, video Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 m buoy, survey X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 m buoy, survey Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 m buoy, video X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 m buoy, video Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump system manufacturer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed control mode for tricks (if applicable):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Boats and equipment (Rule 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Speed Control (Rule 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Jump default Power Factor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Slalom course type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02): Survey date: :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Slalom buoy diameter/height checked (8.07, 25.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Gate Camera position and height (8.13/8.19) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Gate Video Camera View and Recording (8.13, 25.06) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Position and height of slalom tower (8.06, 8.13) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Slalom Shore Official Configuration (8.13) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Measure/Inspect tournament supplied slalom lines/handles (5.09) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Arrangement for checking of skier supplied slalom handles (5.11) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Speed control mapped (5.03, 5.04, 5.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Boat Path Monitoring System Used (25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. If RTK-GPS Boat Path Measurement System is used (BPMS) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or (ii) Comparing to Official Survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. If video base BPMS used, system verified (25.06, 25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. Boat camera and video recording (Class R) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded filename (25.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. ASSG for Disabled V skiers :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Trick course checked (9.01/9.24) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Arrangement for checking rope release (9.13) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Additional weight available (9.14) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Tricks Officials (9.12) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Video Tricks Timing system manufacturer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Video Trick Timing System verified (25.03) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Video Trick view/review speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Jump course type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04). Survey date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Jump buoy diameter/height per rule (8.07, 25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. All buoys are clearly visible (8.07, 25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Boat guides visually checked for straightness (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Ramp ratio verified and recorded (below) (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Ramp surface deviation verified and recorded (below) (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Ramp width at top and bottom is between 3.7m and 4.3m (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Ramp as minimum 50cm under water (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Side curtain layout; minimum angle 28° and max 60° (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Ramp surface inspected (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. Ramp inspected to ensure secured (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20. Boat Path Monitoring System Used (25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21. If RTK-GPS Boat Path Measurement System is used (BPMS) (25.08) : Verification method used (25.02) : (i)  Self-Check using BPMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded filename :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum deviation from plane (10.02f) : (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) : (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Slalom course survey attached (8.17, 25.02):         Survey date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Width - Centerline to B1 - B11 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Width - Centerline to B2 - B12  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement Verified w/Self Check :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G1/G2 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – Centerline Axis to G3/G4 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Width (S1, S3, S5) to Centerline :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Width (S2, S4, S6) to Centerline :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Video Trick initial review speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Video Trick second review speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Jump course survey attached (10.16, 25.04).        Survey date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Boat Path Monitoring System Used (25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – 15ST to 19ST   (4m +/-10cm) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – 15MT to 19MT   (4m +/-10cm) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – 15ET to 19ET   (4m +/-10cm) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width – Ramp Centerline to X Axis (15m+/-15cm) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  Ramp width at top and botom is between 3.70m and 4.30m (W 10.02a) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp width at top (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp width at bottom (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.  Ramp markings are clearly identified (6.50m &amp; 7.00m) (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (W 10.02b,h), right side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 7,00m line (W 10.02b,h), right side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.  Length underwater minimum 50cm (W 10.02c)   (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.  Ramp surface deviation verified (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max deviation point from top of jump (10.02f) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.  Minimum side curtain depth under water with ramp set at 1.80M is 20cm (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.  Apron Angle (Min 28 deg / Max 60 deg) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured at Ramp Height (m) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of edge of apron from top corner to water (m) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio of Length/height (min 0.5, max 0.883) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.  Ramp surface inspected (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8.  Ramp secure anchoring (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9.  Ramp ratio verified and recorded  (10.02) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Boat Path Monitoring System Used (25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.  Video Grid Check Buoys (between 23m and 35m from the 15MT–15ET line) (25.07.f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Measure/Inspect competition supplied line/handles (5.09) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Arrangement for checking skier’s supplied line/handles (5.11, 25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Inspect and/or calibrate jump switches. Tolerance 52kgf – 62kgf (25.c.16) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Manufacturer of Video Jump Measurement System (25.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Video Jump Measurement System – verify setup and homologation level (25.04) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Speed Control mapped (5.03, 5.04, 5.07) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. RTK-GPS Boat Path Measurement verified w/self check :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15. If Video Base BPMS used, system verified (25.06, 25.08) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. If BPMS not used, EC Video Data forwarded to federation or confederation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Cable Installation (CTR 8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Speed Control (CTR 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Backup timing devices (CTR 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Homologation notice posted before official training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Jump distance indication (CTR 11.7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.Video Jump Distance measurement (CTR 11.12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12.Position and height of slalom towers (CTR 12.9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12a. Slalom Officials (CTR 15.2) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13.Slalom buoys (CTR 12.4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15.Trick course checked (CTR diagram 11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16. Tricks Judges (CTR 15.2) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18. Video Tricks Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19. Digital video tricks recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20.Manufacturer of Video Tricks Timing system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (CTR 11.4a) at top (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 6.50m line (CTR 11.4b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to 7.00m line (CTR 11.4b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge to water line (CTR 11.4b,h), left side (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length underwater from 7.00m line (CTR 11.4c)   (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron under water (CTR 11.4g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron full length (CTR 11.4g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sighting line (CTR 11.4i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure anchoring (CTR 11.4i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apron Angle  (CTR 11.4k) Jump height (m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurveyGrid</name>
    <message>
        <source>Station 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ø Buoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight Hght</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tol Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tol Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dist ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lengthes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Average %1:s - %2:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Average %0:s - %1:s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate camera angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate cam. positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert.angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End course cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1:s - Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1:s - X-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriers distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileText</name>
    <message>
        <source>The text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains the character &quot;%2&quot;, which a homologation file cannot store (its texts use the Windows-1252 character set).<byte value="xd"/>
<byte value="xd"/>
Please replace it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THomologationPrint</name>
    <message>
        <source>Printing in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page is open to draw on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>Error sending mail (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageBoxDialogs</name>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Print to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

File saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Surveys and homologates water-ski tournament sites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the newest recent file when no file is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The homologation file to open (.hom).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateInstaller</name>
    <message>
        <source>The downloaded update is not signed by a trusted publisher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update is not signed by its publisher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUserTexts</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking List &amp; record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min sec degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;---- Right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----&gt; Left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam1 - Cam2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam1 - Cam3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam2 - Cam3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15st - 15mt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jcB - jcE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp perpendicular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 buoys outer center line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 buoys Left to Right --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 buoys Right to Left &lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis reading missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis reading ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below the limits of level %2: %3 to %4 (exact %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is within the limits of level %2: %3 to %4 (exact %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above the limits of level %2: %3 to %4 (exact %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking: the lines %1 and %2 of the guide buoys lie %3 out of symmetry about %4, allowed %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking: %1 from the line %2 of the guide buoys, allowed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a NUL byte at offset %2; the %3 bytes from there on were ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not end with a line end: it may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Towers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skier buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump box buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: it cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: no file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the folder &quot;%2&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: &quot;%2&quot; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: cannot create a temporary file in &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the disk takes no more data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name for a copy of &quot;%1&quot; in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: it is a link to &quot;%2&quot;, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2. The file as it was is kept in &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first line is no header of at least four column names separated by &quot;;&quot; or &quot;,&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its header has no &quot;Name&quot; or &quot;Buoy&quot; column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its header names no readings: &quot;Station1&quot; to &quot;Station3&quot;, &quot;Distance&quot;, &quot;X&quot; and &quot;Y&quot;, or &quot;Latitude&quot; and &quot;Longitude&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of its lines names a point of this course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1: the text after &apos;%2&apos; was ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1: the text before &apos;%2&apos; was ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1: the text around &apos;%2&apos; was ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large for a survey value: read as no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buoy diameter %1 cm: expected from %2 to %3 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight height %1 cm: expected from %2 to %3 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height %1 m: expected from %2 to %3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the camera or tower above the water, in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every point lies more than 1 km from the instrument&apos;s position (%1; %2): the buoy radius is added away from it. Is the instrument&apos;s position missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings cleared, taken in another survey mode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the file, left unchanged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is named on lines %2: line %3 was imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 skipped: no point of this course is named &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 skipped: %2 fields where the header has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date must have the format dd/mm/yyyy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dossier has %1 lines, fewer than the %2 of a complete form: it is shown as stored and cannot be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks not met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All checks met.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside its limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allowed %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allowed %1 to %2 (nominal %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1, right and left heights at most %2 apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allowed %1 to %2, the two sides at most %3 apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within 0.5 m of half the length to the 7.00 m line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, right side, height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, right side, length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, right side, ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, left side, height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, left side, length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp %1, left side, ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::OfficialsPrint</name>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License/Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHIEF JUDGE and OFFICIALS REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chief Judge and panel Officials to subscribe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;I certify compliance with all IWWF and E&amp;A Rules governing the competition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am satisfied with the conduct of the event.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::RopeTablesPrint</name>
    <message>
        <source>Ropes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rope deviations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height A :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::SurveyPrint</name>
    <message>
        <source>Survey date &amp; time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TAboutBox</name>
    <message>
        <source>Copyright © Vantrel. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TAssistantCommands</name>
    <message>
        <source>S&amp;tart assistant...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the start assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New file assistant...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new homologation file with the assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check online if an update is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mail to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail this file to someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail to &amp;IWWF ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail this file to IWWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail to &amp;E&amp;&amp;A ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail this file to E&amp;A conf. ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail to IWWF &amp;and E&amp;&amp;A ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail this file to both IWWF and E&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mail this file to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has never been saved. Save it before mailing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation Dossier %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TCorrectionsModel</name>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Along (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearing (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixes measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TDocumentController</name>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another window of this program (process %2).<byte value="xd"/>
<byte value="xd"/>
Changes saved from two windows overwrite each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That window does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (recovered).hom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovered copy was not written completely: part of your changes may be missing.<byte value="xd"/>
<byte value="xd"/>
Saving over %1 will ask whether to keep a copy of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was not read completely: saving over it will ask whether to keep a copy of the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; has been modified.<byte value="xd"/>
<byte value="xd"/>
Do you want to save the modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not read completely. Saving will replace it with what was read. Keep a copy of the original?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another window of this program too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TEditHistory</name>
    <message>
        <source>Edit &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormAudioSlalomRopes</name>
    <message>
        <source>maximum 1,04 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact 1,01 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimum 0,98 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rope length 1,825 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audi Slalom Ropes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio slalom rope deviations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormBuoyDiam</name>
    <message>
        <source>Buoy diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shape </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical buoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylindrical buoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sighting height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(above water)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius at sighting height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCheckUpdate</name>
    <message>
        <source>Check for update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check online if an update is available.
You have to allow Zandavo to access internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check for update on programm start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandavo download page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: version information not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server gives an installer name that cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading update %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit Zandavo and install update %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormCorrections</name>
    <message>
        <source>Fixing the course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save pages as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save pages as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves in metres that bring each point to its exact place: along the axis towards its end, across towards the boat path. Coloured rows are needed for a failing measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier survey:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting-out angles need a survey from stations or a polar survey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St%1: sight St%2 and set %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St%1 angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St%1 distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles in %1 to the exact places. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point / measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dX (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dY (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDossier2026</name>
    <message>
        <source>&amp;Competition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boat checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slalom checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tricks checkList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jump checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ramp setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &amp;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked and any variation to the rules put an X and explain in &quot;Remarks&quot; section.
If checked and all according to rules put OK. Not applicable is NA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump ramp measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Jump measurement setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologator&apos;s and Chief Judge recommendation to Tournament Council</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  G-Regional,  X-Not homologated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp Setting Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramp Setting Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOMOLOGATOR&apos;S REMARKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export notice to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export notice to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Reading error: Invalid format
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Homologation notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dossier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormDraw</name>
    <message>
        <source>%1 - Schema</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormH</name>
    <message>
        <source>Next flagged measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous flagged measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixing the course...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcul mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump direction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable direction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropes/speeds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ropes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add buoy radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check for prismless theodolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to polar distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument position (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the instrument stood, in the frame of the coordinates: the buoy radius is added away from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide buoy diameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom buoy diameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump box buoy diameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate buoy diameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey date &amp; time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survey comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in centimetres; a value below 1 is taken as metres (0.22 is 22 cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buoy diameter, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight height: where the beam meets the buoy above the water, %1; on the rows of cameras and towers, their height above the water in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Points cannot be imported into meter tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The file cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The points of this file cannot be imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

These points are named on more than one line: %2.

Yes imports the first line of each, No the last one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The points table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a reading already. Replace it with the reading received?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A comment line is too long to edit here: it is shown cut and kept unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell was not read whole: it is marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells were not read whole: they are marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text is wider than the columns shown: some of its values would go into hidden columns (%1). Paste anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The survey comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormJury</name>
    <message>
        <source>Official list - Waterski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official list - Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official list - Cableski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official list - Barefoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search officials in world wide database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The officials list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormNote</name>
    <message>
        <source>The note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormSerialReading</name>
    <message>
        <source>Press start to read angles from theodolite.
Leave this window open, and click on the line (or cell) 
where you want the reading to be.

Press &apos;send&apos; on your theodolite to send reading on the selected line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit .theo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh COM port list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next row after each reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a reading, the next one goes to the row below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save received data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theodolite :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received data :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No theodolite selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theodolite configuration file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theodolite configuration gives neither an end text (End) nor a record length (Length) in its [Data] section, so no reading can be cut from the data received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response from theodolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving data from &apos;%1&apos; at %2 bps :</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) ignored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theodolite configuration file &apos;%1&apos; cannot be copied to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save received data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close the communication with the theodolite ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormStart</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;What&apos;s new...&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files recently used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or create a new homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormTsk</name>
    <message>
        <source>Height A :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height B :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height C :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom Axe1-Axe2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump C1-C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump C3-C4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ropes and speeds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TFormWizard</name>
    <message>
        <source>New homologation file assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterski classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation dossier &amp;&amp; official list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 buoys slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trick course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 1,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations 2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X,Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Degres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min sec degres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add buoy radius to polar distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check it for prismless theodolite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disciplines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 buoys slalom course</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::THelpWindow</name>
    <message>
        <source>Zandavo - User guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::THttpClient</name>
    <message>
        <source>The update address %1 is refused: only https:// addresses are used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TImportReadingsDialog</name>
    <message>
        <source>Import readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, set-ups: %3, sightings: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-ups of the file and the station each one was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point ids that name no point of the course:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First sighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean (angles averaged on the circle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point sighted more than once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sightings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From station %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings to write: %1, from %2 sightings. Lines of the file not used: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TLanguageMenu</name>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language will change when Zandavo is started again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TLargeNoteView</name>
    <message>
        <source>%1 holds %2, more than an editor takes (%3): it is shown read-only as stored, its first %4. It is saved and printed whole.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TMainForm</name>
    <message>
        <source>New element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one %1 is allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to duplicate &apos;%1&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove &apos;%1&apos; from the dossier ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove %1 elements from the dossier ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of an element cannot contain a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of an element cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be the name of an element: the homologation file uses it for its own settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display options of the element list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to show an element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;lement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;empty file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open recent file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current homologation file to another datafile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;element...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print current element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print s&amp;ketch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print sketch only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the complete homologation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print element to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print sketch to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print file to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer config&amp;uration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename current element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new element for this dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Waterski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cableski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cableski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barefoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barefoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterski &amp;homologation dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new waterski classic dossier to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled homologation dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new disabled dossier to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cableski homologation dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new cableski dossier to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Official List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a waterski classic official list to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a disabled official list to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a cableski official list to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a barefoot official list to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterski &amp;slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new waterski classic slalom course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 buoys waterski slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new 8 buoys waterski classic slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disabled slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new disabled slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 buoys disabled slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new 8 buoys disabled slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new audio slalom course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterski &amp;trick course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new waterski classic tricks course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waterski &amp;jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new waterski classic jump course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ski &amp;flying course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new ski flying course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new disabled jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barefoot jump course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new barefoot jump course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cableski course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new cableski course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 buoys cableski course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new 4 buoys cableski course to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video jump buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new video jump buoys set to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barefoot video jump buoys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupli&amp;cate element...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate an element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import readings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the readings of a job recorded in the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete element...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display sketch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rs232c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data with serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset window panel sizes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display normal icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display small icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homologation Files (*.hom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element list display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the panel size ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another window and was opened read-only: your changes can be saved to another file with Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only: your changes can be saved to another file with Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TOfficialsModel</name>
    <message>
        <source>Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last (family) name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name (surname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slalom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TRecoveryStore</name>
    <message>
        <source>The recovery folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of your changes can be written: the recovery folder %1 may not be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of your changes can be written in the recovery folder %1 (is the disk full?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free recovery file name in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of your changes can be written: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These recovery files cannot be read (they were written by another version of the program, or are damaged):<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Delete them, or keep them aside (they are not offered again)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover unsaved changes of %1 from %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was last saved %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The file was changed since this copy was made: the copy opens as a separate unsaved document, and the file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
This copy was not written completely: part of your changes may be missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TSiteCodeBox</name>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveyDateTimeEdit</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: type it as %2. The previous date is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the date as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TSurveySketch</name>
    <message>
        <source>Arrows: the moves to the exact places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviations from the theoretical places are drawn 10 times larger (1 m as 10 mm).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TTheodoliteCommunication2</name>
    <message>
        <source>Cannot read the theodolite configuration file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 stop bits are not supported on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open port &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 was lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TUpdateDownload</name>
    <message>
        <source>Update is not available.<byte value="xd"/>
Please download the full latest version to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is larger than %1 MB: the download was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update was not downloaded completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update does not match its published checksum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandavo::TVersionRequest</name>
    <message>
        <source>The update server&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to the update server was refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server answered %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
