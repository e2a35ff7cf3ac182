/*
 * Stacks three equally sized widgets and carries input and repaint requests between them and the
 * one MapEditor. Mouse, wheel and space-key events reach the overlay and are passed to the editor,
 * which answers with frameRequested and a mask of the layers to repaint. The GL layer is optional,
 * so map_ may be null and is checked before use. When a painted map frame finds the editor
 * animating, a timer keeps that layer repainting until the animation ends or the stage is hidden.
 */
#include "editor/mapstage.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

#include "editor/mapeditor.h"
#include "render/maprenderer.h"

namespace kalidora {

// The GPU map layer: the renderer draws into this widget's framebuffer.
class MapLayerWidget final : public QOpenGLWidget {
public:
    explicit MapLayerWidget(MapStage& stage) : QOpenGLWidget(&stage), stage_(stage) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ~MapLayerWidget() override {
        // With no context there are no GL calls to make. Otherwise the context must be current
        // while the renderer deletes its objects.
        if (!context()) return;
        makeCurrent();
        stage_.editor().renderer().releaseGl();
        doneCurrent();
    }

protected:
    void initializeGL() override {
        // Exceptions must not travel through Qt's event dispatch, so a failed start is kept as
        // text in gpuError_; a later success clears it.
        try {
            stage_.editor().renderer().initialize();
            stage_.gpuError_.clear();
        } catch (const std::exception& e) {
            stage_.gpuError_ = QString::fromUtf8(e.what());
        }
    }
    void paintGL() override {
        MapEditor& editor = stage_.editor();
        // The framebuffer follows the widget's own ratio; the renderer must cover all of it.
        editor.renderer().resize(width(), height(), devicePixelRatioF());
        // elapsed() counts milliseconds since the stage was built; the editor gets seconds, so
        // 1500 arrives as 1.5.
        editor.drawMapLayer(double(stage_.clock_.elapsed()) / 1000.0);
        // Besides counting, this call is what starts the frame timer, so the loop begins only
        // after a frame was painted.
        stage_.mapFrameDrawn();
    }

private:
    MapStage& stage_;
};

// The lighting layer and the overlay: plain transparent widgets painted with QPainter.
class StageLayerWidget final : public QWidget {
public:
    StageLayerWidget(MapStage& stage, bool overlay) : QWidget(&stage), stage_(stage), overlay_(overlay) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        if (overlay) {
            // Tracking reports moves with no button held, and click focus lets this layer receive
            // the space key.
            setMouseTracking(true);
            setFocusPolicy(Qt::ClickFocus);
        } else {
            setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (overlay_) {
            stage_.editor().drawOverlay(painter);
            ++stage_.overlayFrames_;
        } else {
            stage_.editor().drawLightingLayer(painter);
        }
    }

    StagePointer pointer(QMouseEvent* e, int clicks) const {
        StagePointer p;
        p.view = {e->position().x(), e->position().y()};
        p.map = stage_.editor().screenToWorld(p.view);
        p.button = e->button();
        p.buttons = e->buttons();
        p.modifiers = e->modifiers();
        p.clicks = clicks;
        return p;
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        stage_.editor().pointerDown(pointer(e, 1));
    }
    // Qt sends a normal press before the double click, so the editor sees pointerDown with clicks
    // 1 first and then with 2.
    void mouseDoubleClickEvent(QMouseEvent* e) override { stage_.editor().pointerDown(pointer(e, 2)); }
    void mouseMoveEvent(QMouseEvent* e) override { stage_.editor().pointerMove(pointer(e, 1)); }
    void mouseReleaseEvent(QMouseEvent* e) override { stage_.editor().pointerUp(pointer(e, 1)); }
    void leaveEvent(QEvent*) override { stage_.editor().pointerLeave(); }
    void wheelEvent(QWheelEvent* e) override {
        // Wheel deltas in the units of a page's wheel event: about 100 per notch, down positive.
        const double delta =
            !e->pixelDelta().isNull() ? -e->pixelDelta().y() : -e->angleDelta().y() * 100.0 / 120.0;
        // One notch up is 120 in Qt and gives -100 here; pixel deltas only change sign.
        stage_.editor().wheel({e->position().x(), e->position().y()}, delta);
        e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override {
        // A held key repeats its press and release; only the real ones switch the state, the
        // repeats go to the base class.
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
            stage_.editor().setSpaceHeld(true);
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
            stage_.editor().setSpaceHeld(false);
            return;
        }
        QWidget::keyReleaseEvent(e);
    }

private:
    MapStage& stage_;
    bool overlay_;
};

MapStage::MapStage(AppStore& store, QWidget* parent, StageOptions options) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(1, 1);
    clock_.start();
    // The editor is made before the layers, which reach it when they paint. Later siblings lie
    // above earlier ones, so the order of creation is the stacking order.
    editor_ = new MapEditor(store, this, this);
    if (options.gpu) map_ = new MapLayerWidget(*this);
    lighting_ = new StageLayerWidget(*this, false);
    overlay_ = new StageLayerWidget(*this, true);
    connect(editor_, &MapEditor::frameRequested, this, &MapStage::onFrameRequested);
    connect(editor_, &MapEditor::cursorChanged, overlay_,
            [this](Qt::CursorShape shape) { overlay_->setCursor(shape); });
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        if (editor_->animating() && map_ && isVisible())
            map_->update();
        else
            frameTimer_.stop();
    });
}

MapStage::~MapStage() {
    // The GL layer frees the renderer's objects while the editor still exists.
    delete map_;
    map_ = nullptr;
}

QWidget* MapStage::overlay() const {
    return overlay_;
}
QWidget* MapStage::mapLayer() const {
    return map_;
}

// All layers share one rectangle, so a point in the overlay is the same point in the map and
// lighting layers.
void MapStage::resizeEvent(QResizeEvent*) {
    const QRect all(0, 0, width(), height());
    if (map_) map_->setGeometry(all);
    lighting_->setGeometry(all);
    overlay_->setGeometry(all);
    editor_->resize(width(), height(), devicePixelRatioF());
}

void MapStage::onFrameRequested(unsigned layers) {
    if (map_ && (layers & kMapLayer)) map_->update();
    if (layers & kLightLayer) lighting_->update();
    if (layers & kOverlayLayer) overlay_->update();
}

void MapStage::mapFrameDrawn() {
    ++mapFrames_;
    // Water keeps moving: one frame per display refresh while it is on screen, none otherwise.
    if (editor_->animating() && !frameTimer_.isActive()) {
        // No screen, or a rate of 1 Hz or less, counts as 60 Hz. 60 Hz gives 17 ms and 144 Hz
        // gives 7 ms; the interval never falls below 1 ms.
        const double hz = screen() && screen()->refreshRate() > 1 ? screen()->refreshRate() : 60.0;
        frameTimer_.start(std::max(1, int(std::lround(1000.0 / hz))));
    }
}

} // namespace kalidora
