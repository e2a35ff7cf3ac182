#pragma once
// The map stage: three equal layers stacked bottom to top — the GPU map layer, the lighting
// layer (never takes input) and the overlay, which takes every pointer event and shows the
// selection and tool feedback. It creates the one MapEditor and draws a frame only when
// something changed, or on every display refresh while water moves on screen.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace kalidora {

class AppStore;
class MapEditor;
class MapLayerWidget;
class StageLayerWidget;

struct StageOptions {
    // Without the GPU layer (tests on a platform without GL): the editor works, the map is not drawn.
    bool gpu = true;
};

class MapStage : public QWidget {
    Q_OBJECT
public:
    explicit MapStage(AppStore& store, QWidget* parent = nullptr, StageOptions options = {});
    ~MapStage() override;

    MapEditor& editor() const { return *editor_; }
    // The layer that takes pointer input (for synthetic events in tests).
    QWidget* overlay() const;
    QWidget* mapLayer() const;
    // Frames drawn so far by each layer (tests of idle frames).
    int mapFrames() const { return mapFrames_; }
    int overlayFrames() const { return overlayFrames_; }
    bool frameLoopRunning() const { return frameTimer_.isActive(); }
    // Why the GPU layer could not draw; empty while it can.
    const QString& gpuError() const { return gpuError_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MapLayerWidget;
    friend class StageLayerWidget;
    void onFrameRequested(unsigned layers);
    void mapFrameDrawn();

    MapEditor* editor_ = nullptr;
    MapLayerWidget* map_ = nullptr;
    StageLayerWidget* lighting_ = nullptr;
    StageLayerWidget* overlay_ = nullptr;
    QTimer frameTimer_;
    QElapsedTimer clock_;
    QString gpuError_;
    int mapFrames_ = 0;
    int overlayFrames_ = 0;
};

} // namespace kalidora
