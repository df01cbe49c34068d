#include "VnPropertyPE.h"

#include <QCoreApplication>

CVnString vnTr(const char* context, const char* key) {
  return CVnString(QCoreApplication::translate(context, key));
}

CVnString vnSvgIconPath(const wchar_t* pngPath) {
  QString png = QString::fromWCharArray(pngPath);
  int folderEnd = png.indexOf(QLatin1Char('/'), 2);
  if (!png.startsWith(QLatin1String(":/")) || folderEnd < 0) return CVnString(png);
  QString folder = png.mid(2, folderEnd - 2);
  QString file = png.mid(folderEnd + 1);
  if (file.endsWith(QLatin1String(".png"))) file.chop(4);
  return CVnString(QStringLiteral(":/") + folder + QStringLiteral("/svg_icons/") + folder + QLatin1Char('/') + file +
                   QStringLiteral(".svg"));
}

namespace {
CVnPropertyDescription* buildRow(const VnRow& row, VnDescriptionArray& names) {
  CVnPropertyDescriptionImpl* d = vnNewClassWideDescription();
  if (row.flags & kVnRowMatchProp) {
    d->SetCategory(CVnString(QString::fromLatin1(row.category)));
    d->SetName(CVnString(QString::fromLatin1(row.name)));
    d->SetIsDynamic(false);
    d->PutGetMethod(row.get);
    d->PutSetMethod(row.set);
    d->SetVisibility(4);
    names.append(d);
    return d;
  }
  bool plain = row.flags & kVnRowUntranslated;
  d->SetCategory(plain ? CVnString(QString::fromUtf8(row.category)) : vnTr("property_groups", row.category));
  d->SetName(plain ? CVnString(QString::fromUtf8(row.name)) : vnTr("property_types", row.name));
  d->SetIsDynamic(false);
  d->SetType(CVnPropertyTypeImpl(row.type, CVnString(row.editor ? row.editor : L"")));
  d->SetDescription(CVnString());
  d->PutGetMethod(row.get);
  d->PutSetMethod(row.set);
  d->PutIsReadOnlyMethod(row.readOnly);
  if (row.icon) {
    d->SetIcon(CVnString(row.icon));
    d->SetDarkIcon(row.darkIcon ? CVnString(row.darkIcon) : vnSvgIconPath(row.icon));
    d->SetLightIcon(CVnString());
  }
  names.append(d);
  if (row.flags & kVnRowVisibility4) d->SetVisibility(d->GetVisibility() | 4);
  return d;
}
}  // namespace

bool vnAddStaticNames(const OdRxClass* selfClass, const OdRxClass* sdkClass, VnDescriptionArray& names,
                      const VnRowTable& table, CVnPropertiesContainer* container, const OdRxClass* objectClass,
                      const OdRxClass* requestedClass, bool flag) {
  // Only levels down to the requested class: it must be this class or derived from it.
  if (requestedClass && !(selfClass && requestedClass->isDerivedFrom(selfClass))) return false;
  if (!container) return false;
  bool matches = !objectClass || objectClass->isDerivedFrom(sdkClass);
  if (names.isEmpty()) {
    for (size_t i = 0; i < table.count; ++i) buildRow(table.rows[i], names);
    if (matches) container->Add(names);
    return matches;
  }
  if (matches && !flag) container->Add(names);
  return matches;
}

bool vnIsFinite(const CVnVariant& value) {
  return std::isfinite(value.GetDouble());
}

CVnVariant vnWorkingPlaneOrdinate(const OdDbObject* object, const OdGePoint3d& world, int axis) {
  OdGePoint3d p = world;
  WorkingPlaneConverter(object ? object->database() : nullptr).ToWorkingPlane(p);
  return CVnVariant(p[axis], true);
}

OdGePoint3d VnPrintOut::toOutput(const OdGePoint3d& world) const {
  OdGePoint3d p = world;
  if (inUcs()) p.transformBy(m_c.GetWorldToWorkingPlaneMatrix());
  return p;
}

OdGeVector3d VnPrintOut::toOutput(const OdGeVector3d& world) const {
  OdGeVector3d v = world;
  if (inUcs()) v.transformBy(m_c.GetWorldToWorkingPlaneMatrix());
  return v;
}

double vnPlanarAngle(double dx, double dy) {
  double len = OdGeVector2d(dx, dy).length();
  if (!(len < -1e-10 || len > 1e-10)) return 0.0;
  double a = OdGeVector2d(dx, dy).angle();
  if (a < 0.0) a += Oda2PI;
  return a;
}
