/*
 * Checks that GBK text converts to QString and back unchanged.
 */
#include <gtest/gtest.h>

#include "ui/text.h"

TEST(UiText, GbkToQStringAndBack)
{
    const std::string gbk = "编辑框_用户名";
    EXPECT_EQ(ui::to_qt(gbk), u"编辑框_用户名");
    EXPECT_EQ(ui::from_qt(ui::to_qt(gbk)), gbk);
}
