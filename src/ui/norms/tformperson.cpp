/*
 * Builds the personal norm window and the BMI scale shown in it, and keeps the controls in step
 * with the session's personal norm calculator. Each edit of a field or radio group is written into
 * the calculator, either by inputsEdited, which reads all the main controls at once, or by a small
 * handler for work, leisure and the special sick level. showState then writes the calculator's
 * inputs and estimate back into every control, and shows or hides the healthy and sick controls.
 * While it runs, mShowing is set so that inputsEdited returns at once. The BMI scale paints its
 * coloured bands itself and only moves and relabels its button.
 */
#include "norms/tformperson.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "norms/normcalculators.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::PersonalNormInputs;
using velmora::Sex;
namespace bmiscale = velmora::bmiscale;

namespace {

// Where on the scale a BMI lies: the button's centre, 18 pixels per BMI unit.
int scaleX(double bmi)
{
    // The button's centre when its left edge is at kLeftAt18_5 stands for BMI 18.5. Each further
    // unit adds 18 pixels, so BMI 25 lies 6.5 × 18 = 117 pixels to its right. Adding 0.5 before
    // the int conversion rounds a positive result to the nearest pixel.
    const double centreAt18_5 = bmiscale::kLeftAt18_5 + bmiscale::kButtonWidth / 2.0;
    return int(centreAt18_5 + (bmi - 18.5) * 18.0 + 0.5);
}

// The item of mRGSjuk that has mEditSjuk placed beside it.
constexpr int kSpecialSickLevel = 3;
// The coloured strip starts 30 pixels down, below the button, which spans pixels 2 to 26.
constexpr int kBandTop = 30;
constexpr int kBandHeight = 26;
// Leaves room under the strip for the tick marks, which reach 4 pixels below it, and for the
// numbers drawn under them.
constexpr int kScaleHeight = 76;

void setTextKeepingCursor(QLineEdit* edit, const QString& text)
{
    // setText puts the cursor at the end, so writing the same text back during showState would
    // move the cursor while the user types. Only changed text is written.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

BmiScale::BmiScale(QWidget* parent) : QWidget(parent), mButton(new QPushButton(this))
{
    mButton->setObjectName(QStringLiteral("SpeedButtonBMI"));
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setFixedSize(bmiscale::kButtonWidth, 24);
    // Wide enough for the button with its left edge at BMI 35, plus 24 spare pixels.
    setFixedSize(bmiscale::kLeftAt35 + bmiscale::kButtonWidth + 24, kScaleHeight);
    const struct
    {
        const char* name;
        double from;
        double to;
    } bands[] = {
        {"LabelNormalvikt", 18.5, 25.0}, {"LabelOvervikt", 25.0, 30.0}, {"LabelFetma", 30.0, 35.0}};
    // Each label covers exactly the rectangle that paintEvent fills for its band, so the band
    // names sit on their colours.
    for (const auto& band : bands) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(band.name));
        label->setAlignment(Qt::AlignCenter);
        // Lets clicks pass through the label to the scale underneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setGeometry(scaleX(band.from), kBandTop, scaleX(band.to) - scaleX(band.from),
                           kBandHeight);
    }
    // Before any estimate exists, the button carries a placeholder caption at the 18.5 end.
    showBmi(QStringLiteral("BMI - - -"), bmiscale::kLeftAt18_5);
}

void BmiScale::showBmi(const QString& caption, int left)
{
    mButton->setText(caption);
    // Two pixels from the top, which keeps the button above the coloured strip.
    mButton->move(left, 2);
}

void BmiScale::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const struct
    {
        double from;
        double to;
        QColor colour;
    } bands[] = {{18.5, 25.0, QColor(0x7c, 0xd0, 0x7c)},
                 {25.0, 30.0, QColor(0xf4, 0xe0, 0x5c)},
                 {30.0, 35.0, QColor(0xe8, 0x6a, 0x5c)}};
    // Fills the three bands first. The frame and the ticks are then drawn over them in the window
    // text colour.
    for (const auto& band : bands)
        p.fillRect(
            QRect(scaleX(band.from), kBandTop, scaleX(band.to) - scaleX(band.from), kBandHeight),
            band.colour);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(QRect(scaleX(18.5), kBandTop, scaleX(35.0) - scaleX(18.5), kBandHeight));
    const QFontMetrics fm(font());
    for (double mark : {18.5, 25.0, 30.0, 35.0}) {
        const int x = scaleX(mark);
        p.drawLine(x, kBandTop, x, kBandTop + kBandHeight + 4);
        // 18.5 is the only mark shown with a decimal; the other marks are printed as whole
        // numbers.
        const QString text = mark == 18.5 ? QStringLiteral("18.5") : QString::number(int(mark));
        const int w = fm.horizontalAdvance(text);
        // The number is centred on its tick, with its baseline placed 2 pixels below the tick's
        // lower end.
        p.drawText(x - w / 2, kBandTop + kBandHeight + 6 + fm.ascent(), text);
    }
}

TFormPerson::TFormPerson(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormPerson"), parent), mSession(session), mPrompter(prompter),
      mRadioGroupSex(new RadioGroup(this)), mEditage(new QLineEdit(this)),
      mEditkg(new QLineEdit(this)), mEditLangd(new QLineEdit(this)),
      mRGArbete(new RadioGroup(this)), mRGFritid(new RadioGroup(this)),
      mLabelBMRFriska(new QLabel(this)), mEditBMrFriska(new QLineEdit(this)),
      mRadioGroupSjuk(new RadioGroup(this)), mRGSjuk(new RadioGroup(this)),
      mEditSjuk(new QLineEdit(this)), mEditKcalBehov(new QLineEdit(this)),
      mScale(new BmiScale(this)), mButtonOK(new QPushButton(this)),
      mButtonAvbryt(new QPushButton(this))
{
    mRadioGroupSex->setObjectName(QStringLiteral("RadioGroupSex"));
    mEditage->setObjectName(QStringLiteral("editage"));
    mEditkg->setObjectName(QStringLiteral("Editkg"));
    mEditLangd->setObjectName(QStringLiteral("EditLangd"));
    mRGArbete->setObjectName(QStringLiteral("RGArbete"));
    mRGFritid->setObjectName(QStringLiteral("RGFritid"));
    mLabelBMRFriska->setObjectName(QStringLiteral("LabelBMRFriska"));
    mEditBMrFriska->setObjectName(QStringLiteral("EditBMrFriska"));
    mRadioGroupSjuk->setObjectName(QStringLiteral("RadioGroupSjuk"));
    mRGSjuk->setObjectName(QStringLiteral("RGSjuk"));
    mEditSjuk->setObjectName(QStringLiteral("EditSjuk"));
    mEditKcalBehov->setObjectName(QStringLiteral("EditKcalBehov"));
    mButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    mButtonAvbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    // The energy need is a result only: it cannot be typed into and is skipped by the Tab key.
    mEditKcalBehov->setReadOnly(true);
    mEditKcalBehov->setFocusPolicy(Qt::NoFocus);

    auto* labelAge = new QLabel(this);
    labelAge->setObjectName(QStringLiteral("LabelAlder"));
    auto* labelWeight = new QLabel(this);
    labelWeight->setObjectName(QStringLiteral("LabelVikt"));
    auto* labelHeight = new QLabel(this);
    labelHeight->setObjectName(QStringLiteral("LabelLangd"));
    auto* labelNeed = new QLabel(this);
    labelNeed->setObjectName(QStringLiteral("LabelBehov"));
    applyDesignTexts();

    for (QLineEdit* e : {mEditage, mEditkg, mEditLangd, mEditBMrFriska, mEditSjuk})
        e->setFixedWidth(70);
    mEditKcalBehov->setMinimumWidth(190);

    auto* person = new QFormLayout;
    person->addRow(labelAge, mEditage);
    person->addRow(labelWeight, mEditkg);
    person->addRow(labelHeight, mEditLangd);
    auto* healthyEnergy = new QHBoxLayout;
    healthyEnergy->addWidget(mLabelBMRFriska);
    healthyEnergy->addWidget(mEditBMrFriska);
    healthyEnergy->addStretch(1);
    // The special level is typed beside its item "Special, BMR=".
    mRGSjuk->setItemWidget(kSpecialSickLevel, mEditSjuk);
    auto* top = new QHBoxLayout;
    top->addWidget(mRadioGroupSex, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(person);
    top->addSpacing(12);
    top->addWidget(mRadioGroupSjuk, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* need = new QHBoxLayout;
    need->addWidget(labelNeed);
    need->addWidget(mEditKcalBehov);
    need->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mButtonOK);
    buttons->addWidget(mButtonAvbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mRGArbete);
    layout->addWidget(mRGFritid);
    layout->addLayout(healthyEnergy);
    layout->addWidget(mRGSjuk);
    layout->addSpacing(6);
    layout->addLayout(need);
    layout->addWidget(mScale);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The window cannot be shrunk below what the layout needs, so controls that showState makes
    // visible are never squeezed.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // These controls all go through inputsEdited. The special level text, work and leisure have
    // their own calculator calls below, because inputsEdited does not read them.
    for (QLineEdit* e : {mEditage, mEditkg, mEditLangd, mEditBMrFriska})
        connect(e, &QLineEdit::textEdited, this, &TFormPerson::inputsEdited);
    for (RadioGroup* g : {mRadioGroupSex, mRadioGroupSjuk, mRGSjuk})
        connect(g, &RadioGroup::itemClicked, this, &TFormPerson::inputsEdited);
    connect(mEditSjuk, &QLineEdit::textEdited, this, [this](const QString& text) {
        calculator().setSpecialSickLevelText(text);
        showState();
    });
    connect(mRGArbete, &RadioGroup::itemClicked, this, [this](int item) {
        // chooseWork gets the prompter, so a choice may lead to a message. showState then shows
        // whatever item the calculator kept.
        calculator().chooseWork(item, mPrompter);
        showState();
    });
    connect(mRGFritid, &RadioGroup::itemClicked, this, [this](int item) {
        calculator().chooseLeisure(item, mPrompter);
        showState();
    });
    connect(mButtonOK, &QPushButton::clicked, this, &TFormPerson::ButtonOKClick);
    connect(mButtonAvbryt, &QPushButton::clicked, this, &TFormPerson::ButtonAvbrytClick);
    // Opening a calculation restores the inputs from its side file and then recalculates.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormPerson::showState);
    // Fills the controls from the calculator before the window is first shown.
    showState();
}

velmora::PersonalNormCalculator& TFormPerson::calculator()
{
    // Fetched from the session on each call rather than kept in a member.
    return mSession.normCalculators().personal();
}

void TFormPerson::inputsEdited()
{
    // Ignores edits raised while showState is writing values back into the controls.
    if (mShowing)
        return;
    // Starts from the calculator's current inputs, so the fields not read here (work, leisure and
    // the special level text) keep their values.
    PersonalNormInputs inputs = calculator().inputs();
    // Item 1 of the sex group means man; every other index, including none chosen, means woman.
    inputs.sex = mRadioGroupSex->itemIndex() == 1 ? Sex::Man : Sex::Woman;
    inputs.ageText = mEditage->text();
    inputs.weightText = mEditkg->text();
    inputs.heightText = mEditLangd->text();
    inputs.healthyEnergyPerKgText = mEditBMrFriska->text();
    inputs.sick = mRadioGroupSjuk->itemIndex() == 1;
    // A negative index (no level chosen) is stored as level 0.
    inputs.sickLevel = qMax(0, mRGSjuk->itemIndex());
    calculator().setInputs(inputs);
    showState();
}

void TFormPerson::showState()
{
    mShowing = true;
    // The inputs are shown as the calculator holds them after its own checks, not necessarily as
    // typed.
    const PersonalNormInputs& in = calculator().inputs();
    const velmora::PersonalNormEstimate& estimate = calculator().estimate();
    mRadioGroupSex->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    setTextKeepingCursor(mEditage, in.ageText);
    setTextKeepingCursor(mEditkg, in.weightText);
    setTextKeepingCursor(mEditLangd, in.heightText);
    setTextKeepingCursor(mEditBMrFriska, in.healthyEnergyPerKgText);
    setTextKeepingCursor(mEditSjuk, in.specialSickLevelText);
    mRGArbete->setItemIndex(in.work);
    mRGFritid->setItemIndex(in.leisure);
    mRadioGroupSjuk->setItemIndex(in.sick ? 1 : 0);
    mRGSjuk->setItemIndex(in.sickLevel);
    // A sick person's need rests on the sick level alone, so only its controls are offered.
    mRGArbete->setVisible(!in.sick);
    mRGFritid->setVisible(!in.sick);
    mLabelBMRFriska->setVisible(!in.sick);
    mEditBMrFriska->setVisible(!in.sick);
    mRGSjuk->setVisible(in.sick);
    // Work and leisure can be chosen only when the estimate allows it; otherwise they stay visible
    // but greyed.
    mRGArbete->setEnabled(estimate.adultGroupsEnabled);
    mRGFritid->setEnabled(estimate.adultGroupsEnabled);
    mEditKcalBehov->setText(estimate.needText);
    // The estimate gives both the caption and the pixel position of the BMI button.
    mScale->showBmi(estimate.bmi.caption, estimate.bmi.left);
    mShowing = false;
}

void TFormPerson::closeEvent(QCloseEvent* event)
{
    TextWindow::closeEvent(event);
    // Any visible top-level window named Form1 is brought back from a minimised or maximised
    // state.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            w->showNormal();
}

void TFormPerson::showEvent(QShowEvent* event)
{
    // The calculator may have changed while the window was hidden, so the controls are refreshed
    // before it appears.
    showState();
    TextWindow::showEvent(event);
}

void TFormPerson::ButtonOKClick()
{
    // The window hides whatever activate did; any refusal is reported through the prompter.
    calculator().activate(mPrompter);
    hide();
}

void TFormPerson::ButtonAvbrytClick()
{
    hide();
}
