/*
 * Answers questions about dimensions, holds per-drawing text override locks, and hands out the
 * constraint services that the rest of the program reaches through one global pointer. A caller
 * gets the global ConstraintUtils first and then asks it for the lock service or the block
 * notifier. vnSetConstraintUtils must run before that, since the pointer starts null and is
 * returned unchecked. The notifier, the evaluation and the Helper do no geometry here: they write
 * the call and its handles to the trace.
 */
#include "DbDictionary.h"
#include "VnConstraints.h"
#include "VnCurvesHelper.h"
#include "VnUtils.h"

bool VnCurvesHelper::IsDimensionAssociated(const OdDbEntityPtr& dimension) {
  if (dimension.isNull()) return false;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dimension->extensionDictionary().openObject(OdDb::kForRead).get());
  // An object without an extension dictionary ends up with a null dict, which counts as not
  // associated.
  return !dict.isNull() && dict->has(L"ACAD_DIMASSOC");
}

bool DimConstraintService::IsTextOverrideLocked(const OdDbDatabase* db) const {
  return m_locked.count(db) > 0;
}

void DimConstraintService::SetTextOverrideLocked(const OdDbDatabase* db, bool locked) {
  if (locked)
    m_locked.insert(db);
  else
    m_locked.erase(db);
}

void DimConstraintService::PrintDimensionInfo(const OdDbDimension* dimension, CVnPrintInfoContext& context) const {
  if (dimension && dimension->isConstraintObject())
    context.PrintString(CVnString(L"Constraint"), CVnString(L"Dimensional"));
}

DimConstraintService* ConstraintUtils::GetDimConstraintService() {
  return m_service;
}

namespace {
// Not owned: setting another pointer does not delete the previous one.
ConstraintUtils* g_constraintUtils = nullptr;
std::string handleOf(const OdDbObjectId& id) {
  return id.getHandle().ascii().toUtf8();
}
std::string handleOf(const OdDbBlockReference* reference) {
  return reference ? handleOf(reference->objectId()) : std::string();
}
}  // namespace

void DynBlockNotifier::BeforeEvaluation(OdDbBlockReference* reference) {
  odTrace("DynBlockNotifier::BeforeEvaluation(" + handleOf(reference) + ")");
}
void DynBlockNotifier::AfterEvaluation(OdDbBlockReference* reference) {
  odTrace("DynBlockNotifier::AfterEvaluation(" + handleOf(reference) + ")");
}

DynBlockNotifier* ConstraintUtils::GetDynBlockNotifier() {
  return m_notifier;
}

// The drawing and both untyped arguments are ignored; m_evaluationFails alone decides the result.
bool ConstraintUtils::EvaluateBlockConstraints(OdDbDatabase*, const OdDbObjectId& block, void*, void*) {
  odTrace("ConstraintUtils::EvaluateBlockConstraints(" + handleOf(block) + ")");
  return !m_evaluationFails;
}

VnConstraints::Helper::Helper(CVnDocument*, OperationType type, OdDbObjectIdArray*, OdDbObjectId* block) {
  odTrace("VnConstraints::Helper(" + std::to_string(static_cast<int>(type)) + "," +
          (block ? handleOf(*block) : std::string()) + ")");
}
// Pairs with the constructor's trace, so the two lines bracket whatever ran during the helper's
// lifetime.
VnConstraints::Helper::~Helper() {
  odTrace("VnConstraints::~Helper()");
}

ConstraintUtils* GetConstraintUtils() {
  return g_constraintUtils;
}

void vnSetConstraintUtils(ConstraintUtils* utils) {
  g_constraintUtils = utils;
}

CVnString toString(OdDb::LineWeight weight) {
  switch (weight) {
    case OdDb::kLnWtByLayer:
      return CVnString(L"ByLayer");
    case OdDb::kLnWtByBlock:
      return CVnString(L"ByBlock");
    case OdDb::kLnWtByLwDefault:
      return CVnString(L"Default");
    default:
      // Ordinary weights print as their enum number: kLnWt025 gives "25".
      return CVnString(std::to_wstring(static_cast<int>(weight)));
  }
}
