#pragma once
// Booleans of 2D regions.
#include <vector>

#include "AECGeProfile2D.h"

namespace AECGe {

class AECGE_API Profile2DBool {
 public:
  // 4, the symmetric difference, makes a contour inside a region a hole in it; 1 unites.
  enum Operations { kUnion = 1, kSubtract = 2, kIntersect = 3, kSymmetricDifference = 4 };

  // An argument: a region, or the region a contour bounds. Refers to it, so it lives no longer than it.
  class AECGE_API ArgStub {
   public:
    ArgStub(const Profile2D& profile) : m_profile(&profile) {}  // NOLINT: taken as the operand it stands for
    ArgStub(const Contour2D& contour) : m_contour(&contour) {}  // NOLINT
    Profile2D region() const;

   private:
    const Profile2D* m_profile = nullptr;
    const Contour2D* m_contour = nullptr;
  };

  explicit Profile2DBool(const OdGeTol& tol);
  // Forgets the pushed regions.
  void reset(const OdGeTol& tol);

  // result = a op b; false, with result empty, when the operation fails.
  bool evalRegions(Operations op, ArgStub a, ArgStub b, Profile2D& result);
  // Queues a region (copied) for evalPushedRegions.
  void pushRegion(ArgStub region, bool copy);
  // Combines the queued regions in order; the union of none is empty.
  bool evalPushedRegions(Operations op, Profile2D& result);

 private:
  OdGeTol m_tol;
  std::vector<Profile2D> m_pushed;
};

}  // namespace AECGe
