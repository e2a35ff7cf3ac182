#include "render/maprenderer.h"

namespace kalidora {

SpriteImageSource catalogImageSource() {
    return [](const std::string&) { return QImage(); };
}

} // namespace kalidora
