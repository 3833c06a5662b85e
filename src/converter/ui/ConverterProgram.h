#pragma once
// The converter program's windows: the splash, then Form1, whose load runs
// the conversion dialogue. Form1 itself is never shown; the program ends
// inside the dialogue.

#include "converter/Converter.h"
#include "shell/ui/Splash.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace pelix::converter {


class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(ConverterState& state, QWidget* parent = nullptr);
    // The window's load: runs the whole conversion dialogue.
    void load();

private:
    ConverterState& state_;
};

class ConverterProgram {
public:
    // finished runs once the dialogue has ended (the program then quits).
    explicit ConverterProgram(std::function<void()> finished);
    ~ConverterProgram();
    ConverterProgram(const ConverterProgram&) = delete;
    ConverterProgram& operator=(const ConverterProgram&) = delete;

    // Shows the splash; when its timer fires the splash closes and Form1 loads.
    void start();

    Splash* splash() const { return splash_; }
    Form1* form() const { return form_.get(); }
    ConverterState& state() { return state_; }

private:
    void loadForm1();

    std::function<void()> finished_;
    ConverterState state_;
    QPointer<Splash> splash_;
    std::unique_ptr<Form1> form_;
};

} // namespace pelix::converter
