// Program entry: the application titled "Qorvani" and its one main window.
#include "ApplicationSetup.h"
#include "DesignTexts.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    PrepareApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/qorvani.png")));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
