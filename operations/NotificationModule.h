// Accessors of State.notifications, the lamps and notifications of the rig
// floor. The lamp setters act only on change: they copy the lamp to its
// console field and, for the string-valve lamps, fit, open or close the valve.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace NotificationModule {

Logical Get_CloseKellyCockLed();
Logical Get_CloseSafetyValveLed();
Logical Get_FillMouseHoleLed();
Logical Get_IrIbopLed();
Logical Get_IrSafetyValveLed();
Logical Get_LatchLed();
Logical Get_OpenKellyCockLed();
Logical Get_OpenSafetyValveLed();
Logical Get_SlipsNotification();
Logical Get_SwingLed();
Logical Get_IbopLed();
Logical Get_PowerLed();
Logical Get_TongNotification();
Logical Get_UnlatchLed();
// True when the lamp code's lowest bit is set (LED_ON); LED_BLINK is false.
Logical Get_TorqueWrenchLed();

// Store on change and print.
void Set_TongNotification(Logical value);
void Set_SlipsNotification(Logical value);

// Console lamp copies.
void Set_UnlatchLed(Logical value);
void Set_LatchLed(Logical value);
void Set_SwingLed(Logical value);
void Set_FillMouseHoleLed(Logical value);
void Set_PowerLed(Logical value);
void Set_TorqueWrenchLed(std::int32_t code);

// String-valve lamps.
void Set_IbopLed(Logical value);  // lit: top-drive IBOP closed
void Set_OpenKellyCockLed(Logical value);
void Set_CloseKellyCockLed(Logical value);
void Set_OpenSafetyValveLed(Logical value);
void Set_CloseSafetyValveLed(Logical value);
void Set_IrSafetyValveLed(Logical value);
void Set_IrIbopLed(Logical value);

// Safety-valve position the lamps act on, on a kelly rig: 0 kelly, 1 trip.
void Set_Operation_CloseSafetyValveLed(std::int32_t position);
void Set_Operation_IrSafetyValveLed(std::int32_t position);
void Set_Operation_OpenSafetyValveLed(std::int32_t position);

}  // namespace NotificationModule
