#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication app(argc, argv);

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    registerResources();
    registerMetaTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    loadTranslation();

    MainWindow window;
    window.show();
    centreOnDesktop(&window);
    return app.exec();
}
