package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class ApneaRiskScaleTest {
  private static final String TEMPLATE = "{\"a\":\"x\",\"b\":1,\"o\":[{\"name\":\"是\"},{\"name\":\"否\"}]}";

  private static Json.Obj score(String... answers) {
    return Host.document(Deliverable.ApneaRiskScale, Sheets.answers(answers), TEMPLATE);
  }

  @Test
  public void countsYesAndMaleOnItemEight() {
    Object[][] rows = {
      {new String[] {}, "0"},
      {new String[] {"是", "是", "是", "否", "否", "否", "否", "否"}, "3"},
      {new String[] {"是", "是", "是", "是", "否", "否", "否", "否"}, "4"},
      {new String[] {"是", "是", "是", "是", "是", "是", "是", "男"}, "8"},
      {new String[] {"否", "否", "否", "否", "否", "否", "否", "是"}, "0"},
      {new String[] {"男", "否", "否", "否", "否", "否", "否", "男"}, "1"},
      {new String[] {"否", "否", "否", "否", "否", "否", "否", "女", "是"}, "1"},
      {new String[] {"是 ", "否", "否", "否", "否", "否", "否", "男 "}, "0"},
    };
    for (Object[] row : rows) {
      Json.Obj document = score((String[]) row[0]);
      int count = Integer.parseInt((String) row[1]);
      List<String> expected = count > 3
          ? List.of("总分=" + row[1], "解读=有高度风险患有OSA")
          : List.of("总分=" + row[1]);
      assertEquals(expected, Json.entry(document).pairs());
      Results.appended(document, TEMPLATE);
    }
  }

  @Test
  public void printsTheWorkedExampleByteForByte() {
    String reply = Host.call(Deliverable.ApneaRiskScale,
        Sheets.answers("是", "是", "是", "是", "是", "否", "否", "女"), TEMPLATE);
    assertEquals("{\n"
        + "\t\"resultMapList\":\t[{\n"
        + "\t\t\t\"总分\":\t\"5\",\n"
        + "\t\t\t\"解读\":\t\"有高度风险患有OSA\"\n"
        + "\t\t}],\n"
        + "\t\"scaleName\":\t\"STOP - Bang量表\",\n"
        + "\t\"resultJson\":\t{\n"
        + "\t\t\"a\":\t\"x\",\n"
        + "\t\t\"b\":\t1,\n"
        + "\t\t\"o\":\t[{\n"
        + "\t\t\t\t\"name\":\t\"是\"\n"
        + "\t\t\t}, {\n"
        + "\t\t\t\t\"name\":\t\"否\"\n"
        + "\t\t\t}],\n"
        + "\t\t\"总分\":\t\"5\",\n"
        + "\t\t\"解读\":\t\"有高度风险患有OSA\"\n"
        + "\t}\n"
        + "}", reply);
  }

  @Test
  public void faultyAnswersMatchNothing() {
    String answers = "[{\"checkItems\":1},{\"CHECKITEMS\":\"是\"},null,{\"checkitems\":\"是\",\"checkItems\":\"否\"},"
        + "{\"checkItems\":[\"是\"]},{\"checkItems\":{\"a\":\"是\"}},{\"checkItems\":null},{}]";
    assertEquals("2", Json.entry(Host.document(Deliverable.ApneaRiskScale, answers, TEMPLATE)).get("总分"));
  }
}
