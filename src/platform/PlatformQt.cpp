#include "platform/PlatformQt.h"

#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/QtDesktop.h"
#include "platform/QtPrompts.h"
#include "platform/QtSerial.h"
#include "platform/QtSound.h"
#include "platform/QtTicks.h"

namespace pelix {

void installQtPlatform()
{
    // Created once and kept to the end of the process: they are never
    // destroyed, so none of them outlives the QApplication in a destructor.
    static QtPrompts* prompts = new QtPrompts;
    static QtClock* clock = new QtClock;
    static QtDesktop* desktop = new QtDesktop;
    static QtSound* sound = new QtSound;
    static QtSerial* serial = new QtSerial;
    static QtTicks* ticks = new QtTicks;
    Platform& p = platform();
    p.prompts = prompts;
    p.clock = clock;
    p.desktop = desktop;
    p.sound = sound;
    p.serial = serial;
    p.ticks = ticks;
}

} // namespace pelix
