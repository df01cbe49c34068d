#pragma once
// The kernel's constraint services, as far as dimensions ask them.
#include <set>

#include "DbDatabase.h"
#include "DbDimension.h"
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

class VN_KERNEL_API ConstraintUtils {
 public:
  virtual ~ConstraintUtils() = default;
  // The service of dimensional constraints; null when the host runs without one.
  virtual DimConstraintService* GetDimConstraintService();
  void SetDimConstraintService(DimConstraintService* service) { m_service = service; }

 private:
  DimConstraintService* m_service = nullptr;
};

// The host's constraint utilities; null while none are installed.
VN_KERNEL_API ConstraintUtils* GetConstraintUtils();
VN_KERNEL_API void vnSetConstraintUtils(ConstraintUtils* utils);
