#pragma once

#include "HomologationElement.h"
#include "HomologationPrint.h"
#include "TheoReading.h"
#include "UnitHomo.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace zandavo {

class TDialogs;
class THomologationDossier;
class THomologationPrint;
class TIniHomologation;
class TPrintSettings;

// What an editor may use of the program around it. The main window hands it over right after
// creating the editor, before loading it; an editor without it uses the built-in defaults and
// real message boxes.
struct TEditorServices {
    TIniHomologation *ini = nullptr; // survey defaults and stored settings
    QSettings *places = nullptr;     // window places of the editor's dialogs
    TDialogs *dialogs = nullptr;     // messages and questions
    TPrintSettings *print = nullptr; // the selected printer and the survey defaults for printing
    const THomologationDossier *document = nullptr; // the open file: the other elements to read
};

// The base of every element editor: a borderless widget filling the main window's element pane.
// The virtual operations below are the element interface through which the main window, the print
// commands and the serial reading window drive whichever element is shown, in slot order.
//
// Element data lives as text lines in the document; the editor holds it as structured data only
// while shown. LoadFromLines never marks the element modified; the editor's modified state is its
// element's flag.
class TFormElement : public QWidget
{
    Q_OBJECT

public:
    // The designed font of every editor, and the zoom limits in points.
    static constexpr int kDesignedPointSize = 8;
    static constexpr int kLargestPointSize = 16;
    static QFont DesignedFont();

    // The editor does not own the element; the pane becomes its parent and it fills it.
    TFormElement(THomologationElement *element, QWidget *pane);
    ~TFormElement() override;

    // 1. Multiplies Zoom by the ratio; editors with sized parts (grid columns) rescale them too.
    virtual void ScaleZoom(long double ratio);
    // 2. is the constructor.
    // 3. Fills the editor from the lines; the base loads the kind's settings.
    virtual void LoadFromLines(const std::vector<std::string> &lines);
    // 4. Replaces the lines by the editor's content; the base saves the kind's settings.
    virtual void SaveToLines(std::vector<std::string> &lines);
    // 5. Reads a text file into the editor (editors of text-like kinds).
    virtual void ImportFile(const QString &fileName);
    // 6. A file dropped on the main window that is not a homologation file.
    virtual void DropFile(const QString &fileName);
    // 7 to 9. Font steps 8, 10, 13 and 16 points; the whole layout scales with the font.
    virtual void ZoomReset();
    virtual void ZoomIn();
    virtual void ZoomOut();
    // 10. Back to the designed panel sizes for a screen of this resolution.
    virtual void ResetPanelSizes(int pixelsPerInch);
    // 11 and 12. Per-kind settings of the editor.
    virtual void LoadSettings();
    virtual void SaveSettings();
    // 13 to 15.
    virtual void ShowSketch();
    virtual void Show3D();
    virtual void CalcBestStations();
    // 16 to 18. Printing draws through a page model made for the target (the selected printer,
    // or a PDF file). PrintElement prints the element alone: one document titled with its
    // caption. PrintTo draws its pages into an open document; the base prints the element's
    // stored lines where its kind can print from them. PrintSketch prints the sketch alone; the
    // base has none.
    virtual void PrintElement(TPrintTarget target, const QString &pdfFileName);
    virtual void PrintTo(THomologationPrint &page);
    virtual void PrintSketch(TPrintTarget target, const QString &pdfFileName);
    // 19. A reading received from an instrument: point number, vertical angle mode 'V' or 'H',
    // horizontal angle, vertical angle, slope distance, horizontal distance. Returns where the
    // reading went ("B1, Station 1"), empty when the editor did not take it.
    virtual QString ReceiveReading(int pointNumber, char verticalMode, long double horizontalAngle,
                                   long double verticalAngle, long double slopeDistance,
                                   long double horizontalDistance);
    // What a record must hold to give this editor a reading (a distance in a polar survey).
    virtual TTheoNeeds ReadingNeeds() const { return {}; }
    // After a reading, the next one goes to the next row (where the editor has rows).
    virtual void MoveToNextReadingRow() {}

    void SetServices(const TEditorServices &services) { m_services = services; }
    const TEditorServices &Services() const { return m_services; }
    // The services' dialogs, else message boxes over this editor.
    TDialogs &Dialogs();
    // The services' print settings, else the editor's own.
    TPrintSettings &PrintSettings();
    // Runs the work of a button as the main window runs a command: an error (a printer that is
    // not there, a file that cannot be written) is shown in an error box and the editor stays;
    // a Cancel answered ends it quietly. Whether it completed.
    bool RunGuarded(const std::function<void()> &work);

    THomologationElement *Element() const { return m_element; }
    bool GetModified() const { return m_element && m_element->IsModified(); }
    void SetModified(bool modified);

    bool HasSketch() const { return m_hasSketch; }
    bool CanCalcBestStations() const { return m_canCalcBestStations; }
    long double Zoom() const { return m_zoom; }
    TCourseType CourseType() const { return m_courseType; }
    void SetCourseType(TCourseType courseType) { m_courseType = courseType; }
    // The point size of the editor's font, which the zoom steps follow.
    int FontSize() const;

signals:
    // The user changed the element (the main window refreshes its state).
    void ElementModified();
    // A remark for the window's status line; empty clears it.
    void StatusMessage(const QString &text);

protected:
    // Scales the layout: the fonts of the editor and of every control with a font of its own, and
    // every fixed size, rounded to whole points and pixels.
    void ScaleLayout(long double ratio);

    bool m_hasSketch = false;
    bool m_canCalcBestStations = false;

private:
    void CreateZoomKeys();

    THomologationElement *m_element;
    TEditorServices m_services;
    std::unique_ptr<TPrintSettings> m_ownPrintSettings;
    std::unique_ptr<TDialogs> m_ownDialogs;
    long double m_zoom = 1.0L;
    TCourseType m_courseType = ctClassicSlalom;
};

} // namespace zandavo
