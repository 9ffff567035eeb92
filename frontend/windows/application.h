// The program's start: application settings, the interface language, font
// substitutes and the three windows created and wired in their order.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "Unit1.h"

#include <QApplication>

namespace vestrel {

class TForm2;
class TAboutBox;

// Shows an exception that no handler caught in a box, then goes on with the
// next event: the toolkit's standard exception display.
class VestrelApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// The toolkit's standard exception display: the error's text in an error box
// captioned with the application's title.
void ShowUncaughtException(const std::exception_ptr& error);

// Runs the start steps up to the end of the message loop; an exception that
// escapes them is shown, and the program then ends with exit code 0.
int RunStartSteps(const std::function<int()>& steps);

// Runs work once, on the turn of the event loop after the first paint of a
// window: what the start need not wait for.
void AfterFirstPaint(std::function<void()> work);

// The title, the icon (set after the first paint: its eight pictures are a
// tenth of the start), the fonts named by the windows mapped onto what the
// system has, and the interface language of the system's locale: English
// texts for an English system, else the Russian source texts with Qt's own
// Russian texts for standard buttons and dialogs. Gives false when the
// language's translation could not be loaded.
bool SetUpApplication(QApplication& app);

enum class InterfaceLanguage { Russian, English };
// The same in the language given, whatever the system's.
bool SetUpApplication(QApplication& app, InterfaceLanguage language);
// The language the last set-up chose; Russian before any.
InterfaceLanguage ShownInterfaceLanguage();
// For QLocale::uiLanguages(), the user's languages in their order.
InterfaceLanguage ChooseInterfaceLanguage(const QStringList& uiLanguages);

// Form1 first (it sets the current directory), then Form2 and AboutBox, both
// owned by Form1 and shown only modally over it.
struct VestrelWindows {
    std::unique_ptr<TForm1> form1;
    TForm2* form2 = nullptr;
    TAboutBox* aboutBox = nullptr;
};
VestrelWindows CreateWindows();

// The project named on the command line (arguments without the program),
// taken relative to the folder the program was started from; empty for none.
QString StartProjectArgument(const QStringList& arguments, const QString& startFolder);

}  // namespace vestrel
