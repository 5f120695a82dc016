// A stand-in for a file manager in the end-to-end journey: a small window that, when pressed,
// drags the files named on its command line as a text/uri-list, as a desktop would.
//
// Usage: e2e_drag_source FILE... ; the window is titled "e2e drag source" so the journey can
// find it. After one drag it prints "dropped" or "ignored" and lives on for ten seconds: the
// target fetches the data only after the drop, from this process. Exits 2 on bad use.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

class DragSource : public QLabel
{
public:
    explicit DragSource(const QList<QUrl>& urls) : urls(urls)
    {
        setText(QStringLiteral("Drag %1 file(s)").arg(urls.size()));
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("e2e drag source"));
        setFixedSize(200, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* mime = new QMimeData;
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        // The drag runs its own loop until the button is released over some window.
        const bool dropped = drag->exec(Qt::CopyAction) != Qt::IgnoreAction;
        setText(dropped ? QStringLiteral("dropped") : QStringLiteral("ignored"));
        std::printf("%s\n", dropped ? "dropped" : "ignored");
        std::fflush(stdout);
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
    }

private:
    QList<QUrl> urls;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        urls.append(QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath()));
    if (urls.isEmpty())
        return 2;
    DragSource source(urls);
    source.move(0, 0);
    source.show();
    return app.exec();
}
