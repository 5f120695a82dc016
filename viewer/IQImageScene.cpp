/*
 * Panning keeps one state across the three mouse handlers. A left press turns dragging on and
 * records the cursor in the view's pixel coordinates. Each move while dragging compares the new
 * position with the recorded one and shifts both scroll bars. A left release turns dragging off.
 * Every event is passed on to QGraphicsScene afterwards.
 */
#include "viewer/IQImageScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScrollBar>

namespace {
// The scroll-bar change for one axis: one step against the direction the mouse moved.
int panDelta(double last, int now)
{
    // The stored position is rounded first: last 100.4 against now 105 gives 100 < 105, so
    // -panStep.
    const int before = qRound(last);
    if (before < now)
        return -IQImageScene::panStep;
    if (before > now)
        return IQImageScene::panStep;
    return 0;
}
} // namespace

IQImageScene::IQImageScene(QGraphicsView* view, QObject* parent)
    : QGraphicsScene(parent), view(view)
{
    if (view)
        view->setScene(this);
}

void IQImageScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && view) {
        dragging = true;
        const QPoint p = view->mapFromScene(event->scenePos());
        lastX = p.x();
        lastY = p.y();
    }
    QGraphicsScene::mousePressEvent(event);
}

void IQImageScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (dragging && view) {
        const QPoint p = view->mapFromScene(event->scenePos());
        const int dx = panDelta(lastX, p.x());
        const int dy = panDelta(lastY, p.y());
        lastX = p.x();
        lastY = p.y();
        QScrollBar* vertical = view->verticalScrollBar();
        QScrollBar* horizontal = view->horizontalScrollBar();
        vertical->setValue(vertical->value() + dy);
        horizontal->setValue(horizontal->value() + dx);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void IQImageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Releasing any other button keeps the drag going.
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QGraphicsScene::mouseReleaseEvent(event);
}
