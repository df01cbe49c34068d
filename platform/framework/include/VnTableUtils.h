#pragma once
// The host table editor's cell-data services.

class CVnTableUtils {
 public:
  // The data types a cell's contents take, in the order of the Data Type list.
  enum CellDataType {
    kAngle = 0,
    kCurrency = 1,
    kDate = 2,
    kDecimalNumber = 3,
    kGeneral = 4,
    kNote = 5,
    kPercentage = 6,
    kPoint = 7,
    kWholeNumber = 8,
  };
};
