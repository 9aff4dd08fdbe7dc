// The sample base folder's Generation table reads back and weights the classes
// as the generator expects: every DT Bias column shares 100 between its classes,
// short tracks lead at a low bias and long tracks at a high one, and a vehicle's
// unused fifth class is never weighted.

#include <gtest/gtest.h>

#include "generator/generator_tables.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"

TEST(SampleGenerationTable, ReadsBackAndLeansFromShortToLongTracks)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    GeneratorTables tables;
    ASSERT_TRUE(tables.Load());
    for (int d = 1; d <= 10; ++d) {
        SCOPED_TRACE(d);
        int vehicles = 0, models = 0;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(tables.VehicleClassWeight(k, d), 0);
            EXPECT_GE(tables.ModelClassWeight(k, d), 0);
            vehicles += tables.VehicleClassWeight(k, d);
            models += tables.ModelClassWeight(k, d);
        }
        EXPECT_EQ(vehicles, 100);
        EXPECT_EQ(models, 100);
        EXPECT_EQ(tables.VehicleClassWeight(5, d), 0);
    }
    EXPECT_GT(tables.VehicleClassWeight(1, 1), tables.VehicleClassWeight(4, 1));
    EXPECT_LT(tables.VehicleClassWeight(1, 10), tables.VehicleClassWeight(4, 10));
    EXPECT_GT(tables.ModelClassWeight(1, 1), tables.ModelClassWeight(5, 1));
    EXPECT_LT(tables.ModelClassWeight(1, 10), tables.ModelClassWeight(5, 10));
}
