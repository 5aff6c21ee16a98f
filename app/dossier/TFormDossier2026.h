#pragma once

#include <QFont>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "DataFolders.h"
#include "DossierForm.h"
#include "TFormElement.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QGridLayout;

namespace zandavo {

class TSiteCodeBox;

// The editor of the homologation dossier forms (the 2026 form; the form of the element's kind is
// taken from its parameters): one control per bound field on the checklist tabs, the memos, the
// notice and the dossier text. It is a view over TDossierForm, which reads, writes and checks.
class TFormDossier2026 : public TFormElement
{
    Q_OBJECT

public:
    TFormDossier2026(THomologationElement *element, QWidget *pane);
    ~TFormDossier2026() override;

    void LoadFromLines(const std::vector<std::string> &lines) override;
    void SaveToLines(std::vector<std::string> &lines) override;
    void ImportFile(const QString &fileName) override;
    void PrintTo(THomologationPrint &page) override;

    // "Print notice" and "Export notice to PDF...": the notice alone, titled
    // "<file title> - Homologation notice".
    void PrintNotice(TPrintTarget target, const QString &pdfFileName);

    TDossierForm &Form() { return *m_form; }
    // The control of a field (every page made first).
    QWidget *Control(std::string_view fieldName);
    QTabWidget *Tabs() const { return m_tabs; }
    // A memo and the dossier text view (their pages made first).
    QPlainTextEdit *MemoEdit(TDossierMemo memo);
    QPlainTextEdit *DossierView();
    QLabel *RatioCaption(TRampRow row);
    QLabel *Heading() const { return m_heading; }
    QLabel *WarningLabel() const { return m_warning; }
    TSiteCodeBox *SiteCodes() const { return m_siteCodes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildTabs();
    // A tab whose page scrolls, made now or when first shown.
    void AddScrollTab(const QString &caption, std::function<QWidget *(QWidget *viewport)> build,
                      bool later);
    // A page is made in the widget that will hold it.
    QWidget *BuildFieldPage(TDossierTab tab, QWidget *parent);
    void BuildRounds(QGridLayout *grid, int row);
    QWidget *BuildRampSetting(QWidget *parent);
    void BuildRemarks(QWidget *page);
    void BuildNotice(QWidget *page);
    void BuildDossier(QWidget *page);
    QWidget *MakeControl(int field, QWidget *parent);

    TDataFolders DataFolders() const;
    TDossierTemplateSource Templates() const;
    void LoadSiteCodes();
    void UserChanged(int field, const QString &text);
    // Leaving a typed date: normalised, or the date error and the focus back.
    void ShowField(int field);
    void ShowAll();
    void ShowStatuses();
    void ShowTexts();
    void ShowMemo(TDossierMemo memo);
    void MemoLeft(TDossierMemo memo);
    // Refuses, as typed, the characters a homologation file cannot hold.
    void GuardText(QWidget *box);
    void StoreMemos();
    void ChooseFont(QFont &font, QPlainTextEdit *view);
    void UpdateNavigation();
    // Makes a tab's page when it is first shown (a page the zoom finds made is scaled by it; one
    // made later takes the zoomed fonts), and fills it from the form.
    void MakePage(QWidget *tab);
    void MakeAllPages();
    // A font set on a control of a page made after a zoom, scaled by the zoom's steps as the
    // controls made before it were.
    QFont ZoomedFont(QFont font) const;

    std::unique_ptr<TDossierForm> m_form;
    std::vector<QWidget *> m_controls; // per field; null when the kind does not show it
    std::array<QPlainTextEdit *, kDossierMemoCount> m_memos{};
    std::array<QLabel *, kRampRowCount> m_ratioCaptions{};
    std::vector<QScrollArea *> m_scrollAreas;
    std::map<QWidget *, std::function<void()>> m_pendingPages; // tab -> fills it
    QTabWidget *m_tabs = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_warning = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPlainTextEdit *m_dossierView = nullptr;
    QPlainTextEdit *m_noticeView = nullptr;
    TSiteCodeBox *m_siteCodes = nullptr;
    QFont m_dossierFont;
    QFont m_noticeFont;
    bool m_siteCodesLoaded = false;
};

} // namespace zandavo
