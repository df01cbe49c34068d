#pragma once
// The value of one property, and value lists.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "CmColor.h"
#include "DbObject.h"
#include "Ge.h"
#include "VnString.h"

class CVnVariantCollection;
class CVnVariantCollectionElement;

class VN_KERNEL_API CVnVariant {
 public:
  enum Type {
    kUnspecified = 0,
    kDouble = 2,
    kString = 3,
    kInt32 = 4,
    kColor = 5,
    kCollection = 6,
    kCollectionElement = 7,
    kObjectId = 8,
    kTransparency = 11,
    // The stand-in's own codes for point values.
    kPoint3d = 12,
    kPoint2d = 13,
  };

  // The empty variant: no value.
  // The translation key, in context "CVnVariant", of the text shown for a value that differs across a selection.
  static const char* const varies;

  CVnVariant() = default;
  // A double; the flag is clear for scale values.
  CVnVariant(double d, bool flag) : m_type(kDouble), m_double(d), m_flag(flag) {}
  explicit CVnVariant(int i) : m_type(kInt32), m_int(i) {}
  CVnVariant(const CVnString& s) : m_type(kString), m_string(s) {}
  CVnVariant(const wchar_t* s) : m_type(kString), m_string(s) {}
  CVnVariant(const OdCmColor& c) : m_type(kColor), m_color(c) {}
  CVnVariant(const OdCmTransparency& t) : m_type(kTransparency), m_transparency(t) {}
  CVnVariant(const OdDbObjectId& id) : m_type(kObjectId), m_id(id) {}
  CVnVariant(const OdGePoint3d& p) : m_type(kPoint3d), m_point(p) {}
  CVnVariant(const OdGePoint2d& p) : m_type(kPoint2d), m_point(p.x, p.y, 0.0) {}
  CVnVariant(const CVnVariantCollection& c);
  CVnVariant(CVnVariantCollection&& c);
  CVnVariant(const CVnVariantCollectionElement& e);

  Type GetType() const { return m_type; }
  bool IsEmpty() const { return m_type == kUnspecified; }

  // Each reader answers a default value (0, empty, null, by-layer) for a variant of another type.
  double GetDouble() const { return m_type == kDouble ? m_double : 0.0; }
  bool GetDoubleFlag() const { return m_type == kDouble && m_flag; }
  int GetInt32() const { return m_type == kInt32 ? m_int : 0; }
  CVnString GetString() const { return m_type == kString ? m_string : CVnString(); }
  OdCmColor GetColor() const { return m_type == kColor ? m_color : OdCmColor(); }
  OdCmTransparency GetTransparency() const { return m_type == kTransparency ? m_transparency : OdCmTransparency(); }
  OdDbObjectId GetObjectId() const { return m_type == kObjectId ? m_id : OdDbObjectId(); }
  OdGePoint3d GetPoint3d() const { return m_type == kPoint3d ? m_point : OdGePoint3d(); }
  OdGePoint2d GetPoint2d() const { return m_type == kPoint2d ? OdGePoint2d(m_point.x, m_point.y) : OdGePoint2d(); }
  CVnVariantCollection GetCollection() const;
  CVnVariantCollectionElement GetCollectionElement() const;

  // The kinds a palette compares most often are compared in place; the others by equals.
  bool operator==(const CVnVariant& o) const {
    if (m_type != o.m_type) return false;
    switch (m_type) {
      case kUnspecified:
        return true;
      case kDouble:
        // NaN equals NaN: a value that reads NaN on every object does not vary.
        return (m_double == o.m_double || (std::isnan(m_double) && std::isnan(o.m_double))) && m_flag == o.m_flag;
      case kString:
        return m_string == o.m_string;
      case kInt32:
        return m_int == o.m_int;
      case kObjectId:
        return m_id == o.m_id;
      default:
        return equals(o);
    }
  }
  bool operator!=(const CVnVariant& o) const { return !(*this == o); }

 private:
  // operator=='s comparison of two values of one of the other kinds.
  bool equals(const CVnVariant& o) const;

  Type m_type = kUnspecified;
  double m_double = 0.0;
  bool m_flag = false;
  int m_int = 0;
  CVnString m_string;
  OdCmColor m_color;
  OdCmTransparency m_transparency;
  OdDbObjectId m_id;
  OdGePoint3d m_point;
  std::shared_ptr<const CVnVariantCollection> m_collection;
  std::shared_ptr<const CVnVariantCollectionElement> m_element;
};

// One element of a value list: the display text as value and the stored setting as tag.
class VN_KERNEL_API CVnVariantCollectionElement {
 public:
  CVnVariantCollectionElement() = default;
  CVnVariantCollectionElement(const CVnVariant& value, const CVnVariant& tag) : m_value(value), m_tag(tag) {}
  CVnVariantCollectionElement(CVnVariant&& value, CVnVariant&& tag)
      : m_value(std::move(value)), m_tag(std::move(tag)) {}
  const CVnVariant& GetValue() const { return m_value; }
  const CVnVariant& GetTag() const { return m_tag; }
  void SetValue(const CVnVariant& v) { m_value = v; }
  void SetTag(const CVnVariant& t) { m_tag = t; }
  bool operator==(const CVnVariantCollectionElement& o) const { return m_value == o.m_value && m_tag == o.m_tag; }

 private:
  CVnVariant m_value, m_tag;
};

// A value list with the index of the element that stands for the present value.
class VN_KERNEL_API CVnVariantCollection {
 public:
  CVnVariantCollection() = default;
  void Add(const CVnVariantCollectionElement& e) { m_elements.push_back(e); }
  void Add(const CVnVariant& value, const CVnVariant& tag) { m_elements.emplace_back(value, tag); }
  void Add(CVnVariant&& value, CVnVariant&& tag) { m_elements.emplace_back(std::move(value), std::move(tag)); }
  // Room for n elements, so that a list of known length is built without moving its elements.
  void Reserve(int n) { m_elements.reserve(n > 0 ? static_cast<size_t>(n) : 0); }
  int GetCount() const { return static_cast<int>(m_elements.size()); }
  // Raises OdError_InvalidIndex outside the list.
  const CVnVariantCollectionElement& GetAt(int i) const;
  // A new list's current index is 0.
  int GetCurrentIndex() const { return m_current; }
  void SetCurrentIndex(int i) { m_current = i; }
  void Clear() { m_elements.clear(); }
  // Whether the current element is a choice beyond the first (the list's "None"): a current index within the
  // list and above 0.
  bool HasVaries() const { return m_current > 0 && m_current < GetCount(); }
  bool operator==(const CVnVariantCollection& o) const {
    return m_current == o.m_current && m_elements == o.m_elements;
  }

 private:
  std::vector<CVnVariantCollectionElement> m_elements;
  int m_current = 0;
};
