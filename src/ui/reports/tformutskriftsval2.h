#pragma once

#include "app/textwindow.h"
#include "reports/calculationreport.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewDialog;
class QPushButton;
class RadioGroup;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The report choice window ("Välj typ av utskrift"): what to print (the current meal, day or
// all days), how detailed, which extra blocks, and whether to preview and print it or write it
// to a PDF, RTF, Excel, HTML or text file.
class TFormUtskriftsval2 : public TextWindow
{
    Q_OBJECT
public:
    TFormUtskriftsval2(velmora::Session& session, velmora::Prompter& prompter,
                       QWidget* parent = nullptr);
    ~TFormUtskriftsval2() override;

    // The choices as the controls stand.
    velmora::ReportOptions options() const;
    // The preview opened by the last "Skriv" without 'Skriv till fil', while it is open.
    QPrintPreviewDialog* preview() const;

public Q_SLOTS:
    // 'Skriv till fil': enables the file types and the pies (checked); unchecking disables and
    // unchecks the pies.
    void CheckBox1Click();
    // "Skriv": builds the report and shows the preview, or writes the chosen file.
    void ButtonSkrivClick();

private:
    void writeFile(const velmora::ReportDocument& document);
    void showPreview(const velmora::ReportDocument& document);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QLabel* mLabel1;
    QLineEdit* mEditRubrik;
    RadioGroup* mRadioGroup1;
    RadioGroup* mRadioGroup2;
    QCheckBox* mCheckBoxKomprimerad;
    QCheckBox* mCheckBoxDiagram;
    QCheckBox* mCheckBoxFettsammansattning;
    QCheckBox* mCheckBoxPersonInfo;
    QCheckBox* mCheckBox1;
    RadioGroup* mRadioGroup3;
    QCheckBox* mCheckBoxCirkeldiagram;
    QPushButton* mButtonSkriv;
    QPointer<QPrintPreviewDialog> mPreview;
    // The document the open preview draws.
    velmora::ReportDocument mPreviewDocument;
};
