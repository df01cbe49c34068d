/*
 * Keeps the property descriptions of an object in an ordered list and supplies the default
 * behaviour of a property extension. Getting or setting by name asks the virtual GetPropertyNames
 * for a fresh container, looks the row up, calls the method stored in it and drops the container
 * again. A container deletes only the rows that came in through AddDynamic; those from Add belong
 * to someone else.
 */
#include "VnPropertyFramework.h"

#include <algorithm>

CVnPropertiesContainerImpl::~CVnPropertiesContainerImpl() {
  Clear();
}

void CVnPropertiesContainerImpl::Add(const VnDescriptionArray& descriptions) {
  // Each level of the class chain adds its rows at once; the first takes room for the rows of a long class chain,
  // so that most requests allocate once, and a small block.
  constexpr size_t kFirstRoom = 128;
  // An empty container given 10 rows reserves 128. One holding 120 of 128 that gets 20 more
  // reserves 256, as doubling keeps repeated calls from copying the list each time.
  if (m_items.capacity() < m_items.size() + descriptions.size())
    m_items.reserve(std::max<size_t>({2 * m_items.capacity(), m_items.size() + descriptions.size() + 16, kFirstRoom}));
  m_items.insert(m_items.end(), descriptions.begin(), descriptions.end());
}

// Takes ownership: the row is deleted by Clear, by Remove or with the container, so the same
// pointer must not be added twice.
void CVnPropertiesContainerImpl::AddDynamic(CVnPropertyDescription* d) {
  if (!d) return;
  m_owned.push_back(d);
  m_items.push_back(d);
}

// The first match in order of adding wins, so a later row with the same name stays hidden.
CVnPropertyDescription* CVnPropertiesContainerImpl::GetByName(const CVnString& name) const {
  for (CVnPropertyDescription* d : m_items)
    if (d->GetName() == name) return d;
  return nullptr;
}

CVnPropertyDescription* CVnPropertiesContainerImpl::GetAt(int i) const {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (i < 0 || static_cast<size_t>(i) >= m_items.size()) throw OdError_InvalidIndex();
  return m_items[static_cast<size_t>(i)];
}

void CVnPropertiesContainerImpl::Clear() {
  for (CVnPropertyDescription* d : m_owned) delete d;
  m_owned.clear();
  m_items.clear();
}

// Removes each row that matches both texts and returns their number; 0 means that none matched.
int CVnPropertiesContainerImpl::Remove(const CVnString& category, const CVnString& name) {
  int n = 0;
  for (auto it = m_items.begin(); it != m_items.end();) {
    CVnPropertyDescription* d = *it;
    if (d->GetCategory() == category && d->GetName() == name) {
      auto owned = std::find(m_owned.begin(), m_owned.end(), d);
      // Only an owned row is deleted, and it leaves m_owned first so that Clear cannot delete it
      // again.
      if (owned != m_owned.end()) {
        m_owned.erase(owned);
        delete d;
      }
      // erase already returns the next row, so the iterator is advanced only in the other branch.
      it = m_items.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

CVnString CVnPropertyPEImpl::GetClassName(OdDbObject*) {
  return CVnString();
}

void CVnPropertyPEImpl::GetPropertyNames(OdDbObject*, CVnPropertiesContainer*& container, const OdRxClass*,
                                         const OdRxClass*, bool) {
  // A container passed in is kept as it is; one created here belongs to the caller.
  if (!container) container = new CVnPropertiesContainerImpl();
}

bool CVnPropertyPEImpl::HasDynamicProperties() {
  return false;
}

namespace {
// Finds a row of the object's own descriptions and calls f on it.
template <class F>
auto withDescription(CVnPropertyPEImpl* pe, OdDbObject* object, const CVnString& name, F f) {
  CVnPropertiesContainer* c = nullptr;
  pe->GetPropertyNames(object, c, object ? object->isA() : nullptr, nullptr, false);
  // The container is destroyed when this function returns, and its dynamic rows with it, so f must
  // not keep the row. f gets null when the name is not found.
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  CVnPropertyDescription* d = c ? c->GetByName(name) : nullptr;
  return f(d);
}
}  // namespace

CVnVariant CVnPropertyPEImpl::GetPropertyByName(OdDbObject* object, const CVnString& name, const CVnVariant& extra) {
  return withDescription(this, object, name, [&](CVnPropertyDescription* d) {
    return d && d->GetGetMethod() ? d->GetGetMethod()(object, d, extra) : CVnVariant();
  });
}

CVnVariant CVnPropertyPEImpl::GetPropertyByGUID(OdDbObject*, const CVnString&, const CVnVariant&) {
  return CVnVariant();
}

int CVnPropertyPEImpl::SetPropertyByName(OdDbObject* object, const CVnString& name, const CVnVariant& value,
                                         const CVnVariant& extra) {
  return withDescription(this, object, name, [&](CVnPropertyDescription* d) {
    return d && d->GetSetMethod() ? d->GetSetMethod()(object, d, value, extra) : int(kVnSetRefused);
  });
}

int CVnPropertyPEImpl::SetPropertyByGUID(OdDbObject*, const CVnString&, const CVnVariant&, const CVnVariant&) {
  return kVnSetRefused;
}

CVnPropertyPEImpl* CVnPropertyPEImpl::GetPropertyPEOverride(OdDbObject*) {
  return nullptr;
}
void CVnPropertyPEImpl::GetPropertyNamesDynamic(OdDbObject*, CVnPropertiesContainerImpl*) {}
bool CVnPropertyPEImpl::IsReadOnlyTrue(OdDbObject*, CVnPropertyDescription*) {
  return true;
}
bool CVnPropertyPEImpl::IsReadOnlyFalse(OdDbObject*, CVnPropertyDescription*) {
  return false;
}

// The module never deletes its class-wide descriptions; the framework keeps them until the process ends.
CVnPropertyDescriptionImpl* vnNewClassWideDescription() {
  // The vector holds pointers, so a description keeps its address when the vector grows.
  static std::vector<std::unique_ptr<CVnPropertyDescriptionImpl>> kept;
  kept.push_back(std::make_unique<CVnPropertyDescriptionImpl>());
  return kept.back().get();
}
