// Template bodies of the frame; included by VnPropertyPE.h only.
#include <cmath>

template <class Self, class Base, class Sdk>
CVnString VnPropertyPE<Self, Base, Sdk>::GetClassName(OdDbObject*) {
  return vnTr("entity_types", Self::kClassKey);
}

template <class Self, class Base, class Sdk>
void VnPropertyPE<Self, Base, Sdk>::GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container,
                                                     const OdRxClass* objectClass, const OdRxClass* requestedClass,
                                                     bool flag) {
  container = nullptr;
  Base::GetPropertyNames(object, container, objectClass, requestedClass, flag);
  if (vnAddStaticNames(Self::desc(), Sdk::desc(), Self::s_Names, Self::rows(), container, objectClass, requestedClass,
                       flag) &&
      Self::kHasDynamic)
    this->GetPropertyNamesDynamic(object, static_cast<CVnPropertiesContainerImpl*>(container));
}

template <class Self, class Base, class Sdk>
bool VnPropertyPE<Self, Base, Sdk>::HasDynamicProperties() {
  return Self::kHasDynamic || CVnPropertyPEImpl::HasDynamicProperties();
}

template <class Self, class Base, class Sdk>
void VnPropertyPE<Self, Base, Sdk>::GetPropertyNamesDynamic(OdDbObject*, CVnPropertiesContainerImpl*) {}

template <class T, class F>
CVnVariant vnGet(OdDbObject* object, F read) {
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull() || !p->isReadEnabled()) return CVnVariant();
  return read(p.get());
}

template <class T, class F>
int vnSet(OdDbObject* object, const CVnVariant& value, CVnVariant::Type type, F write) {
  if (!object) return kVnRefused;
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull() || !p->isWriteEnabled() || value.GetType() != type) return kVnRefused;
  return write(p.get());
}

template <class T>
int vnSetYesNo(OdDbObject* object, const CVnVariant& value, void (T::*write)(bool)) {
  return vnSet<T>(object, value, CVnVariant::kCollectionElement, [&](T* p) {
    int tag = vnChosenTag(value);
    if (tag != 0 && tag != 1) return kVnRefused;
    (p->*write)(tag == 1);
    return kVnApplied;
  });
}

template <class T>
int vnSetWorkingPlaneOrdinate(OdDbObject* object, const CVnVariant& value, int axis, OdGePoint3d (T::*getPoint)() const,
                              void (T::*setPoint)(const OdGePoint3d&)) {
  return vnSet<T>(object, value, CVnVariant::kDouble, [&](T* p) {
    if (!vnIsFinite(value)) return kVnRefused;
    WorkingPlaneConverter wp(p->database());
    OdGePoint3d pt = (p->*getPoint)();
    wp.ToWorkingPlane(pt);
    if (pt[axis] == value.GetDouble()) return kVnApplied;
    pt[axis] = value.GetDouble();
    wp.FromWorkingPlane(pt);
    (p->*setPoint)(pt);
    return kVnApplied;
  });
}

template <class T, class F>
void vnPrintBody(OdDbObject* object, CVnPrintInfoContext& context, F body) {
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull()) return;
  VnPrintOut out(context);
  body(p.get(), out);
}
