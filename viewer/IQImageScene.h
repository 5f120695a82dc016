#pragma once

#include <QGraphicsScene>
#include <QPointer>

class QGraphicsView;

// The scene of the photo viewer; it installs itself as its view's scene. Dragging with the left
// button pans the view through its scroll bars: every move event shifts each axis by exactly
// panStep units against the mouse direction (the photo follows the hand), whatever the distance
// moved, so a fast drag pans no faster than a slow one. The wheel and double-clicks are the
// frame's (IQImageFrame zooms with them).
class IQImageScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit IQImageScene(QGraphicsView* view, QObject* parent = nullptr);

    static constexpr int panStep = 10;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    double lastX = 0;
    double lastY = 0;
    QPointer<QGraphicsView> view;
    bool dragging = false;
};
