// One QApplication for every window test, on the offscreen platform unless one is chosen; at the
// scale factor VENTRIK_SCALE_FACTOR where the program is built with one.

#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char* argv[])
{
#ifdef VENTRIK_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VENTRIK_SCALE_FACTOR);
#endif
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, TPlatform::OffscreenUnlessChosen);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
