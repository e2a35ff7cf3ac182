#pragma once
// A small, deterministic PNG writer for straight RGBA pictures: the best of the five row filters
// for each row, then zlib at its strongest, so the committed pack stays small and identical on
// every run.

#include <string>

#include <QImage>

namespace kalidora::packart {

std::string encodeRgbaPng(const QImage& rgba8888);

} // namespace kalidora::packart
