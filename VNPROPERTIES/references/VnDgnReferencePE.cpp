/*
 * Supplies the property rows for DGN underlays and prints their listing. The rows come from the
 * shared underlay templates, to which DgnKind gives the SDK classes, the definitions dictionary
 * and the item row. The printer writes placement and flags first, then asks
 * getNonClippedDGNVertices for the corners, which needs the definition loaded.
 */
#include "references/VnDgnReferencePE.h"

#include "references/VnUnderlayRows.h"

OD_RX_DEFINE_MEMBERS(CVnDgnReferencePE, CVnEntityPE, "CVnDgnReferencePE")

namespace {
struct DgnKind {
  using Ref = OdDbDgnReference;
  using Def = OdDbDgnDefinition;
  static constexpr const wchar_t* kDictionary = L"ACAD_DGNDEFINITIONS";
  static constexpr const char* kItemRow = "Model Name";
  static constexpr const wchar_t* kItemIcon = L":/Misc/Misc_ModelName.png";
};
}  // namespace

VnRowTable CVnDgnReferencePE::rows() {
  return vnUnderlayRows<DgnKind>();
}

// With position (10, 20), both scales 2, no rotation and extents (0, 0) to (3, 4), the corners are
// (10, 20), (16, 20), (16, 28) and (10, 28). On refusal the array is left as it was.
int CVnDgnReferenceInfo::getNonClippedDGNVertices(const OdSmartPtr<OdDbDgnReference>& underlay,
                                                  OdArray<OdGePoint3d>& corners) {
  OdGePoint2d min, max;
  if (!vnunderlay::itemExtents<DgnKind>(underlay.get(), min, max)) return kVnSetRefused;
  const OdGePoint3d p = underlay->position();
  const OdGeScale3d s = underlay->scaleFactors();
  // The extents lie in the plane through the position parallel to world XY, scaled about the position.
  auto scaled = [&](double x, double y) { return OdGePoint3d(p.x + x * s.sx, p.y + y * s.sy, p.z); };
  OdGePoint3d a = scaled(min.x, min.y), b = scaled(max.x, max.y);
  // The other two corners mix coordinates of a and b, which works only while the edges are still
  // parallel to the axes, so they are built before the turn.
  OdGePoint3d c(b.x, a.y, a.z), d(a.x, b.y, b.z);
  const OdGeMatrix3d turn = OdGeMatrix3d::rotation(underlay->rotation(), underlay->normal(), p);
  for (OdGePoint3d* q : {&c, &d, &b, &a}) q->transformBy(turn);
  // The order a, c, b, d walks round the outline; a, b, c, d would cross it.
  corners.append(a);
  corners.append(c);
  corners.append(b);
  corners.append(d);
  return kVnSetOk;
}

void CVnDgnReferenceInfo::printBody(OdDbDgnReference* underlay, VnPrintOut& out) {
  const OdDbObjectId defId = underlay->definitionId();
  if (defId.isNull() || !defId.isValid()) return;
  OdString name;
  // When the dictionary exists but holds no entry for the id, the name is printed empty.
  if (vnunderlay::definitionName<DgnKind>(underlay->database(), defId, name)) out.text("Underlay Name", name);
  out.point("Position", underlay->position());
  const OdGeScale3d s = underlay->scaleFactors();
  out.scale("X scale", s.sx);
  out.scale("Y scale", s.sy);
  out.scale("Z scale", s.sz);
  out.angle("Rotation angle", underlay->rotation());
  out.integer("Fade", underlay->fade());
  out.integer("Contrast", underlay->contrast());
  out.flag("Monochrome", underlay->isMonochrome());
  out.flag("Underlay Visibility", underlay->visibility() == 0);
  out.flag("Underlay Clipping", underlay->isClipped());
  OdArray<OdGePoint3d> corners;
  // Without a loaded definition the listing ends here, before the corner heading.
  if (getNonClippedDGNVertices(OdSmartPtr<OdDbDgnReference>(underlay), corners) != kVnSetOk) return;
  out.context().PrintString(
      CVnString(vnTr("CVnDgnReferenceInfo", "Underlay Definition Corner Points:").toQString() + QStringLiteral("\n")));
  for (unsigned i = 0; i < corners.size(); ++i)
    out.numberedPoint("Corner Point %1", static_cast<int>(i) + 1, corners[i]);
}
