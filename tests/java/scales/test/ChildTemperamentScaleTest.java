package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class ChildTemperamentScaleTest {
  private static final Deliverable D = Deliverable.ChildTemperamentScale;
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4", "o5", "o6");
  private static final String[] NAMES = {
    "活动量得分", "规律性得分", "趋避性得分", "适应度得分", "反应强度得分",
    "情绪本质得分", "坚持度得分", "注意分散度得分", "反应阈得分",
  };
  private static final String LEAD = "此结果分为四类，请按照自己情况查看对应结果";

  private static String guidance() {
    Json.Obj document = Host.document(D, "[]", TEMPLATE);
    return (String) document.obj("resultJson").get("解读");
  }

  private static List<String> scores(String answers, String template) {
    return Results.of(D, answers, template, "3-7岁儿童气质问卷",
        List.of("测试结果指导=" + LEAD, "解读=" + guidance()));
  }

  private static List<String> scores(String answers) {
    return scores(answers, TEMPLATE);
  }

  @Test
  public void sumsEachDimensionTimesAnEighthAndCutsTheText() {
    Object[][] rows = {
      {"[]", new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      // seven items in the mood dimension, nine in the threshold one, all at 0.125
      {Sheets.repeated(72, "o3", "1"), new String[] {"4", "4", "4", "4", "4", "3.5", "4", "4", "4.5"}},
      {Sheets.repeated(72, "o3", "0"), new String[] {"4", "4", "4", "4", "4", "3.5", "4", "4", "4.5"}},
      {Sheets.repeated(72, "o6", "1"), new String[] {"7", "7", "7", "7", "7", "6.12", "7", "7", "7.87"}},
      {Sheets.repeated(72, "o0", "0"), new String[] {"7", "7", "7", "7", "7", "6.12", "7", "7", "7.87"}},
      {Sheets.repeated(72, "o6", "0"), new String[] {"1", "1", "1", "1", "1", "0.87", "1", "1", "1.12"}},
      {Sheets.repeated(72, "o0", "1"), new String[] {"1", "1", "1", "1", "1", "0.87", "1", "1", "1.12"}},
      // only an exact "1" or "0" scores
      {Sheets.repeated(72, "o6", "2"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {Sheets.repeated(72, "o6", " 1"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {Sheets.repeated(72, "o6", "10"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {Sheets.repeated(72, "o6", ""), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {Sheets.repeated(72, "O6", "1"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      // items after the 72nd belong to the threshold
      {Results.at(80, new int[] {73}, "o0", "1"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "0.12"}},
      {Results.at(80, new int[] {73, 74, 75, 80}, "o6", "1"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "3.5"}},
      {Results.at(72, new int[] {7, 15, 25, 33, 40, 51, 59, 68}, "o6", "1"),
          new String[] {"0", "0", "0", "7", "0", "0", "0", "0", "0"}},
      {Results.at(72, new int[] {55, 57}, "o4", "1"), new String[] {"0", "0", "0", "0", "0", "0", "0", "0", "1.25"}},
      {Results.at(72, new int[] {2, 14, 19, 29, 41, 50, 65}, "o1", "0"),
          new String[] {"0", "0", "0", "0", "0", "5.25", "0", "0", "0"}},
    };
    for (Object[] row : rows) assertEquals((String) row[0], Results.lines(NAMES, (String[]) row[1]), scores((String) row[0]));
  }

  @Test
  public void aSharedOptionTextScoresAsTheLowerNumberedOption() {
    String template = Sheets.template("o0", "o1", "dup", "o3", "o4", "dup", "o6");
    assertEquals(Results.lines(NAMES, "0.37", "0", "0", "0", "0", "0", "0", "0", "0"),
        scores(Sheets.directedAnswers("dup", "1"), template));
  }

  @Test
  public void theGuidanceGoesToTheTemplateOnlyAheadOfTheScores() {
    String text = guidance();
    assertEquals(229, text.codePointCount(0, text.length()));
    assertTrue(text, text.startsWith("难养型：1.节律性、趋避性、适应性"));
    assertTrue(text, text.endsWith("其余为中间型"));
    for (String type : new String[] {"易养型", "启动缓慢型", "2.", "3."}) assertTrue(type, text.contains(type));
    Json.Obj entry = Json.entry(Host.document(D, "[]", TEMPLATE));
    assertFalse(entry.keys().contains("解读"));
    assertFalse(entry.keys().contains("测试结果指导"));
  }

  @Test
  public void namesTheTemplateAlreadyHoldsOccurTwiceItsOwnFirst() {
    String template = "{\"解读\":\"own\",\"活动量得分\":\"9\",\"options\":[{\"name\":\"o0\"},{\"name\":\"o1\"},"
        + "{\"name\":\"o2\"},{\"name\":\"o3\"},{\"name\":\"o4\"},{\"name\":\"o5\"},{\"name\":\"o6\"}]}";
    Json.Obj echoed = Host.document(D, "[]", template).obj("resultJson");
    List<String> keys = echoed.keys();
    assertEquals(List.of("解读", "活动量得分", "options", "测试结果指导", "解读", "活动量得分"), keys.subList(0, 6));
    assertEquals("own", echoed.get("解读"));
  }

  @Test
  public void sixOptionsAreTooFew() {
    assertEquals(Host.ERROR_REPLY, Host.call(D, "[]", Sheets.template("o0", "o1", "o2", "o3", "o4", "o5")));
  }
}
