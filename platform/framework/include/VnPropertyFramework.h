#pragma once
// The host's property framework: descriptions, containers and the base of every property extension.
#include <memory>
#include <vector>

#include "DbObject.h"
#include "VnPropertyBase.h"
#include "VnVariant.h"

#ifndef VN_FRAMEWORK_API
#define VN_FRAMEWORK_API __attribute__((visibility("default")))
#endif

class CVnPropertyDescription;

typedef CVnVariant (*VnGetMethod)(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
typedef int (*VnSetMethod)(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                           const CVnVariant& extra);
typedef bool (*VnIsReadOnlyMethod)(OdDbObject* object, CVnPropertyDescription* desc);
typedef CVnVariant (*VnGroupActionMethod)(const OdDbObjectIdArray& ids, CVnPropertyDescription* desc,
                                          const CVnVariant& a, const CVnVariant& b);

// Setter results.
enum VnSetResult { kVnSetOk = 5100, kVnSetRefused = -5001 };

// The declared type of a property: a variant type code and an editor identifier.
class VN_FRAMEWORK_API CVnPropertyTypeImpl {
 public:
  CVnPropertyTypeImpl() = default;
  CVnPropertyTypeImpl(int typeCode, const CVnString& editor) : m_code(typeCode), m_editor(editor) {}
  int GetTypeCode() const { return m_code; }
  const CVnString& GetEditor() const { return m_editor; }

 private:
  int m_code = 0;
  CVnString m_editor;
};

class VN_FRAMEWORK_API CVnPropertyDescription {
 public:
  virtual ~CVnPropertyDescription() = default;
  virtual CVnString GetName() const = 0;
  virtual CVnString GetCategory() const = 0;
  virtual CVnString GetDescription() const = 0;
  virtual CVnPropertyTypeImpl GetType() const = 0;
  virtual bool IsDynamic() const = 0;
  virtual int GetVisibility() const = 0;
  virtual CVnString GetIcon() const = 0;
  virtual CVnString GetDarkIcon() const = 0;
  virtual CVnString GetLightIcon() const = 0;
  virtual VnGetMethod GetGetMethod() const = 0;
  virtual VnSetMethod GetSetMethod() const = 0;
  virtual VnIsReadOnlyMethod GetIsReadOnlyMethod() const = 0;
  virtual VnGroupActionMethod GetGroupActionMethod() const = 0;
};

class VN_FRAMEWORK_API CVnPropertyDescriptionImpl : public CVnPropertyDescription {
 public:
  void SetName(const CVnString& s) { m_name = s; }
  void SetCategory(const CVnString& s) { m_category = s; }
  void SetDescription(const CVnString& s) { m_description = s; }
  void SetType(const CVnPropertyTypeImpl& t) { m_type = t; }
  void SetIsDynamic(bool d) { m_dynamic = d; }
  void SetVisibility(int v) { m_visibility = v; }
  void SetIcon(const CVnString& s) { m_icon = s; }
  void SetDarkIcon(const CVnString& s) { m_darkIcon = s; }
  void SetLightIcon(const CVnString& s) { m_lightIcon = s; }
  void PutGetMethod(VnGetMethod m) { m_get = m; }
  void PutSetMethod(VnSetMethod m) { m_set = m; }
  void PutIsReadOnlyMethod(VnIsReadOnlyMethod m) { m_readOnly = m; }
  void PutGroupActionMethod(VnGroupActionMethod m) { m_groupAction = m; }

  CVnString GetName() const override { return m_name; }
  CVnString GetCategory() const override { return m_category; }
  CVnString GetDescription() const override { return m_description; }
  CVnPropertyTypeImpl GetType() const override { return m_type; }
  bool IsDynamic() const override { return m_dynamic; }
  int GetVisibility() const override { return m_visibility; }
  CVnString GetIcon() const override { return m_icon; }
  CVnString GetDarkIcon() const override { return m_darkIcon; }
  CVnString GetLightIcon() const override { return m_lightIcon; }
  VnGetMethod GetGetMethod() const override { return m_get; }
  VnSetMethod GetSetMethod() const override { return m_set; }
  VnIsReadOnlyMethod GetIsReadOnlyMethod() const override { return m_readOnly; }
  VnGroupActionMethod GetGroupActionMethod() const override { return m_groupAction; }

 private:
  CVnString m_name, m_category, m_description, m_icon, m_darkIcon, m_lightIcon;
  CVnPropertyTypeImpl m_type;
  bool m_dynamic = false;
  int m_visibility = 0;
  VnGetMethod m_get = nullptr;
  VnSetMethod m_set = nullptr;
  VnIsReadOnlyMethod m_readOnly = nullptr;
  VnGroupActionMethod m_groupAction = nullptr;
};

using VnDescriptionArray = OdArray<CVnPropertyDescription*>;

// A description that an extension class keeps in its class-wide array until the module is unloaded.
VN_FRAMEWORK_API CVnPropertyDescriptionImpl* vnNewClassWideDescription();

class VN_FRAMEWORK_API CVnPropertiesContainer {
 public:
  virtual ~CVnPropertiesContainer() = default;
  // Adds a class's shared static descriptions; the container does not own them.
  virtual void Add(const VnDescriptionArray& descriptions) = 0;
  // Adds one per-call description; the container owns it from now on.
  virtual void AddDynamic(CVnPropertyDescription* description) = 0;
  // The first description with this name, or null.
  virtual CVnPropertyDescription* GetByName(const CVnString& name) const = 0;
  virtual int GetCount() const = 0;
  virtual CVnPropertyDescription* GetAt(int i) const = 0;
  virtual void Clear() = 0;
  // Removes the descriptions with this category and name; answers how many.
  virtual int Remove(const CVnString& category, const CVnString& name) = 0;
};

class VN_FRAMEWORK_API CVnPropertiesContainerImpl : public CVnPropertiesContainer {
 public:
  ~CVnPropertiesContainerImpl() override;
  void Add(const VnDescriptionArray& descriptions) override;
  void AddDynamic(CVnPropertyDescription* description) override;
  CVnPropertyDescription* GetByName(const CVnString& name) const override;
  int GetCount() const override { return static_cast<int>(m_items.size()); }
  CVnPropertyDescription* GetAt(int i) const override;
  void Clear() override;
  int Remove(const CVnString& category, const CVnString& name) override;
  // Takes the descriptions with this translated category and name out; none found changes nothing.
  void RemoveByName(const CVnString& category, const CVnString& name) { Remove(category, name); }

 private:
  // The descriptions in order; the per-call ones among them, which the container deletes, also in m_owned.
  std::vector<CVnPropertyDescription*> m_items;
  std::vector<CVnPropertyDescription*> m_owned;
};

// The base of every property extension.
class VN_FRAMEWORK_API CVnPropertyPEImpl : public CVnPropertyBase {
 public:
  virtual CVnString GetClassName(OdDbObject* object);
  // The root of the chain: makes the container when the pointer is null.
  virtual void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                                const OdRxClass* requestedClass, bool flag);
  virtual bool HasDynamicProperties();
  virtual CVnVariant GetPropertyByName(OdDbObject* object, const CVnString& name, const CVnVariant& extra);
  virtual CVnVariant GetPropertyByGUID(OdDbObject* object, const CVnString& guid, const CVnVariant& extra);
  virtual int SetPropertyByName(OdDbObject* object, const CVnString& name, const CVnVariant& value,
                                const CVnVariant& extra);
  virtual int SetPropertyByGUID(OdDbObject* object, const CVnString& guid, const CVnVariant& value,
                                const CVnVariant& extra);
  // Another extension to use for this object, or null.
  virtual CVnPropertyPEImpl* GetPropertyPEOverride(OdDbObject* object);
  virtual void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container);

  static bool IsReadOnlyTrue(OdDbObject* object, CVnPropertyDescription* desc);
  static bool IsReadOnlyFalse(OdDbObject* object, CVnPropertyDescription* desc);
};
