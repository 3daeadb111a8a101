package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import org.junit.Test;

public class UnscoredScalesTest {
  private static final String TEMPLATE = "{\"id\":3,\"v\":2.5,\"o\":[{\"name\":\"无\"}],\"s\":\"a\\tb\"}";

  private static String expected(String title) {
    return "{\n\t\"resultMapList\":\t[{\n\t}],\n\t\"scaleName\":\t\"" + title + "\",\n"
        + "\t\"resultJson\":\t{\n\t\t\"id\":\t3,\n\t\t\"v\":\t2.500000,\n\t\t\"o\":\t[{\n"
        + "\t\t\t\t\"name\":\t\"无\"\n\t\t\t}],\n\t\t\"s\":\t\"a\\tb\"\n\t}\n}";
  }

  @Test
  public void returnTheTemplateAndOneEmptyEntryWhateverTheAnswers() {
    Object[][] scales = {
      {Deliverable.SyndromeRatingScale, "阳性和阴性症状量表评分表"},
      {Deliverable.EpilepsyLifeQualityScale, "青少年癫痫患者生活质量评定量表"},
    };
    for (Object[] scale : scales)
      for (String answers : new String[] {"[]", Sheets.answers("1", "2", "无"), "[1,{},null]"})
        assertEquals(expected((String) scale[1]), Host.call((Deliverable) scale[0], answers, TEMPLATE));
  }
}
