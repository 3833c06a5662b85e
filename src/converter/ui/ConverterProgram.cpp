/*
 * Runs the converter program: start shows the splash, whose callback queues loadForm1 on the event
 * loop; loadForm1 builds Form1 over the kept ConverterState and runs the conversion dialogue
 * synchronously.
 */
#include "converter/ui/ConverterProgram.h"

#include "shell/ui/Splash.h"

#include <QTimer>

namespace pelix::converter {

Form1::Form1(ConverterState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName("Form1");
    setWindowTitle(ConverterTitle);
}

void Form1::load()
{
    ConversionDialogue(state_);
}

ConverterProgram::ConverterProgram(std::function<void()> finished) : finished_(std::move(finished)) {}

ConverterProgram::~ConverterProgram()
{
    // A QPointer turns null once the splash is deleted elsewhere, so this never deletes it twice.
    delete splash_.data();
}

void ConverterProgram::start()
{
    SplashTexts texts;
    texts.product = "Tarvok Dat File Converter";
    texts.platform = "XP/Vista/Win7/8/8.1/10";
    // The splash closes right after this call; Form1 loads once it has gone.
    splash_ = new Splash(texts, [this] { QTimer::singleShot(0, [this] { loadForm1(); }); });
    splash_->show();
}

void ConverterProgram::loadForm1()
{
    form_ = std::make_unique<Form1>(state_);
    form_->load();
    // Reached only after the dialogue has returned.
    if (finished_) finished_();
}

} // namespace pelix::converter
