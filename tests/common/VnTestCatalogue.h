#pragma once
// A translation catalogue that gives every key of every context a distinct text that is not the key, so
// a wrong context or a comparison of untranslated texts shows.
#include <QCoreApplication>
#include <QTranslator>

#include "VnString.h"

class VnTestCatalogue : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override {
    return QStringLiteral("<%1|%2>").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
  }
};

// The text a key shows under whatever catalogue is installed.
inline CVnString vnTestTr(const char* context, const char* key) {
  return CVnString(QCoreApplication::translate(context, key));
}
