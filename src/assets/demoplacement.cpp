/*
 * Adds a single catalogue image to a document as a map object, optionally with a rotation and a
 * centred anchor.
 */
#include "assets/assetcatalog.h"

namespace kalidora {

bool placeDemoObject(const AssetCatalog& catalog, MapDocument& doc, const std::string& fileName, double x,
                     double y, double scaleFactor, bool mirrored) {
    const AssetEntry* entry = catalog.findByFile(fileName);
    if (!entry) return false;
    const PreparedImagePtr image = catalog.loaded(entry->key);
    // No fallback size is used here: without an entry and a prepared image, the call returns false
    // and leaves the document untouched.
    if (!image) return false;
    MapObject o;
    o.id = newId();
    o.name = entry->name;
    o.ref = entry->ref;
    o.key = entry->key;
    o.x = x;
    o.y = y;
    o.scale = entry->meta.scale.value_or(0.5) * scaleFactor;
    o.rot = 0;
    o.flipX = mirrored;
    o.opacity = 1;
    o.visible = true;
    o.w = image->w;
    o.h = image->h;
    o.anchor = entry->meta.anchor.value_or(std::array<double, 2>{0.5, 0.5});
    doc.objects.push_back(std::move(o));
    return true;
}

bool placeDemoPiece(const AssetCatalog& catalog, MapDocument& doc, const std::string& fileName, double x,
                    double y, double scaleFactor, bool mirrored, double rotation) {
    if (!placeDemoObject(catalog, doc, fileName, x, y, scaleFactor, mirrored)) return false;
    // The successful call above has just appended its object, so the last element is the one to
    // adjust. The catalogue's anchor is replaced by the image centre.
    MapObject& o = doc.objects.back();
    o.rot = rotation;
    o.anchor = {0.5, 0.5};
    return true;
}

} // namespace kalidora
