#pragma once
// The proving reader of the canonical ZIP: it accepts an archive only when writing its entries again
// gives the same bytes, so a package that passes can be trusted to be what writeZip makes.

#include <QByteArrayView>

#include <vector>

#include "export/zipwriter.h"

namespace kalidora {

// The entries in archive order, or a WorldError: "ZIP comprimido o no UTF-8", "Tamaño de entrada
// incoherente" (sizes that differ or reach past the end), "CRC inválido: {name}", "Ruta duplicada:
// {path}", any failure of writeZip, or "El ZIP no es canónico para Kalidora Studio".
std::vector<ZipEntry> readCanonicalZip(QByteArrayView archive);

} // namespace kalidora
