#pragma once
// A 2D region: the area of one or more contours, holes allowed.
#include <memory>

#include "AECGeContour2D.h"

namespace AECGe {

class AECGE_API Profile2D {
 public:
  // An empty region.
  Profile2D();
  // The region a closed contour bounds; a contour of fewer than three points bounds none.
  explicit Profile2D(const Contour2D& contour);
  Profile2D(const Profile2D& other) = default;
  Profile2D& operator=(const Profile2D& other) = default;

  bool isEmpty() const;
  // The area, positive for a region (its outer boundaries counter-clockwise).
  double signedArea() const;

  // The library's own form of the region (an immutable polygonal geometry, shared by copies).
  struct Geometry;
  const std::shared_ptr<const Geometry>& geometry() const { return m_geometry; }
  explicit Profile2D(std::shared_ptr<const Geometry> geometry) : m_geometry(std::move(geometry)) {}

 private:
  std::shared_ptr<const Geometry> m_geometry;
};

}  // namespace AECGe
