#include <QApplication>
#include <QLocale>
#include <QStringList>

#include "ApplicationLook.h"
#include "Informazion.h"
#include "LocaleSettings.h"
#include "MenuGE.h"
#include "StudySession.h"

int main(int argc, char* argv[])
{
    // Fractional display scales (125 %, 150 %) are used as they are, so the vector icons stay sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    zorvanta::ApplyApplicationLook(application);
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANTA_APP_ID));

    // Read once: a change of the regional settings takes effect at the next start.
    const zorvanta::DecimalSeparator decimalSeparator = zorvanta::DecimalSeparatorFromLocale(QLocale::system());

    zorvanta::TMenuGEN mainWindow(decimalSeparator);
    // Hidden until the Information command; it never keeps the program running on its own.
    zorvanta::TInformazioni informationWindow;
    mainWindow.SetInformationWindow(&informationWindow);

    mainWindow.show();
    // "zorvanta FILE": the study a double click on it, or the command line, asks for.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        mainWindow.Study().OpenFile(arguments.at(1));
    return application.exec();
}
