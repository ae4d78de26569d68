#include <gtest/gtest.h>

#include "common/gbk.h"

TEST(Gbk, RoundTripsThroughUtf8)
{
    const std::string gbk = "暖足堂-洗脚店管理系统";  // narrow literals are GBK
    EXPECT_EQ(gbk.size(), 21u);
    EXPECT_EQ(common::utf8_to_gbk(common::gbk_to_utf8(gbk)), gbk);
    EXPECT_EQ(common::gbk_to_utf8(gbk), std::string(reinterpret_cast<const char*>(u8"暖足堂-洗脚店管理系统")));
}
