// One QApplication for every window test, on the offscreen platform unless one is chosen.

#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> application = StartApplication(argc, argv, TPlatform::OffscreenUnlessChosen);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
