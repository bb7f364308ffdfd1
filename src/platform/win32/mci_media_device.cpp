/*
 * Turns each request of the media device interface into one mciSendCommandA call and returns its
 * error code. Open yields the device id that the other requests take. No state is kept here
 * between calls.
 */
#include "platform/win32/mci_media_device.h"

#include "platform/win32/win32_api.h"

namespace vis {

namespace {
// Only the type changes, so 0 still means success.
TMediaError Result(MCIERROR e) {
  return static_cast<TMediaError>(e);
}
} // namespace

TMediaError TMciMediaDevice::Open(const std::optional<std::string> &type,
                                  const std::optional<std::string> &element, TMediaDeviceId &id) {
  MCI_OPEN_PARMSA parms{};
  DWORD flags = MCI_WAIT;
  // MCI reads a parameter field only when its flag is set, so an absent name or type is left out
  // altogether.
  if (element) {
    parms.lpstrElementName = element->c_str();
    flags |= MCI_OPEN_ELEMENT;
  }
  if (type) {
    parms.lpstrDeviceType = type->c_str();
    flags |= MCI_OPEN_TYPE;
  }
  const MCIERROR e = mciSendCommandA(0, MCI_OPEN, flags, reinterpret_cast<DWORD_PTR>(&parms));
  // On failure the caller's id stays as it was.
  if (e == 0)
    id = static_cast<TMediaDeviceId>(parms.wDeviceID);
  return Result(e);
}

TMediaError TMciMediaDevice::Close(TMediaDeviceId id) {
  MCI_GENERIC_PARMS parms{};
  return Result(mciSendCommandA(id, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms)));
}

TMediaError TMciMediaDevice::Play(TMediaDeviceId id) {
  // No wait: the request returns as soon as the sound has begun. No window is told
  // when it ends; the player asks for the mode instead.
  MCI_PLAY_PARMS parms{};
  return Result(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&parms)));
}

TMediaError TMciMediaDevice::SeekToStart(TMediaDeviceId id) {
  MCI_SEEK_PARMS parms{};
  // The wait flag holds the call until the seek is done, so a Play sent next starts from the
  // beginning.
  return Result(mciSendCommandA(id, MCI_SEEK, MCI_WAIT | MCI_SEEK_TO_START,
                                reinterpret_cast<DWORD_PTR>(&parms)));
}

TMediaError TMciMediaDevice::Stop(TMediaDeviceId id) {
  MCI_GENERIC_PARMS parms{};
  return Result(mciSendCommandA(id, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms)));
}

TMediaError TMciMediaDevice::Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) {
  MCI_STATUS_PARMS parms{};
  parms.dwItem = static_cast<DWORD>(item);
  const MCIERROR e = mciSendCommandA(id, MCI_STATUS, MCI_WAIT | MCI_STATUS_ITEM,
                                     reinterpret_cast<DWORD_PTR>(&parms));
  // The answer is valid only on success; after an error value is left untouched.
  if (e == 0)
    value = static_cast<uint32_t>(parms.dwReturn);
  return Result(e);
}

} // namespace vis
