/*
 * Holds a single TSaveTransfer in a function-local static, replaced whole by SetSaveTransfer;
 * until then, both of its functions are empty.
 */
#include "platform/SaveTransfer.h"

#include <utility>

namespace {

TSaveTransfer& Transfer() {
  static TSaveTransfer transfer;
  return transfer;
}

}  // namespace

void SetSaveTransfer(TSaveTransfer transfer) { Transfer() = std::move(transfer); }

const TSaveTransfer& SaveTransfer() { return Transfer(); }
