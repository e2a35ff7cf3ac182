#pragma once
// The frame's line icons: SVG drawings under ":/icons/ui/", drawn in the theme's colours.

#include <QColor>
#include <QIcon>
#include <QString>

namespace kalidora {

// `normal` for the plain state, `on` for a checked control, `off` for a disabled one.
QIcon frameIcon(const QString& name, const QColor& normal, const QColor& on, const QColor& off,
                int size = 20);

} // namespace kalidora
