#pragma once
// The kernel's constraint services, as far as dimensions ask them.
#include <set>

#include "DbBlockReference.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "VnDocument.h"
#include "VnKernel.h"
#include "VnPrintInfo.h"

class VN_KERNEL_API DimConstraintService {
 public:
  virtual ~DimConstraintService() = default;
  // Whether the text overrides of the drawing's dimensions are locked by its constraints.
  virtual bool IsTextOverrideLocked(const OdDbDatabase* db) const;
  void SetTextOverrideLocked(const OdDbDatabase* db, bool locked);
  // What the constraint services list for a dimension: one line for a dimension that is a constraint.
  virtual void PrintDimensionInfo(const OdDbDimension* dimension, CVnPrintInfoContext& context) const;

 private:
  std::set<const OdDbDatabase*> m_locked;
};

// Told before and after the constraints of a dynamic block are evaluated; each call is recorded in the SDK trace.
class VN_KERNEL_API DynBlockNotifier {
 public:
  virtual ~DynBlockNotifier() = default;
  virtual void BeforeEvaluation(OdDbBlockReference* reference);
  virtual void AfterEvaluation(OdDbBlockReference* reference);
};

class VN_KERNEL_API ConstraintUtils {
 public:
  virtual ~ConstraintUtils() = default;
  // The service of dimensional constraints; null when the host runs without one.
  virtual DimConstraintService* GetDimConstraintService();
  void SetDimConstraintService(DimConstraintService* service) { m_service = service; }
  // The notifier of dynamic-block evaluations; null when none is set.
  virtual DynBlockNotifier* GetDynBlockNotifier();
  void SetDynBlockNotifier(DynBlockNotifier* notifier) { m_notifier = notifier; }
  // Evaluates the constraints of a block definition; recorded in the SDK trace. Answers false while told to fail.
  virtual bool EvaluateBlockConstraints(OdDbDatabase* db, const OdDbObjectId& block, void* a, void* b);
  void SetEvaluationFails(bool fails) { m_evaluationFails = fails; }

 private:
  DimConstraintService* m_service = nullptr;
  DynBlockNotifier* m_notifier = nullptr;
  bool m_evaluationFails = false;
};

namespace VnConstraints {
enum OperationType : int { kDynamicBlockParameter = 18 };
// Brackets a constraint-aware edit for its life; its making and its end are recorded in the SDK trace.
class VN_KERNEL_API Helper {
 public:
  Helper(CVnDocument* document, OperationType type, OdDbObjectIdArray* ids, OdDbObjectId* block);
  ~Helper();
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
};
}  // namespace VnConstraints

// The host's constraint utilities; null while none are installed.
VN_KERNEL_API ConstraintUtils* GetConstraintUtils();
VN_KERNEL_API void vnSetConstraintUtils(ConstraintUtils* utils);
