package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class ChildSelfConceptScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4", "o5");

  private static String total(String answers) {
    Json.Obj document = Host.document(Deliverable.ChildSelfConceptScale, answers, TEMPLATE);
    assertEquals("Piers-Harris 儿童自我意识量表", document.get("scaleName"));
    String total = (String) Json.entry(document).get("总分");
    assertEquals(List.of("总分=" + total), Json.entry(document).pairs());
    Results.appended(document, TEMPLATE);
    return total;
  }

  @Test
  public void scoresForwardOnlyForDirectionOne() {
    String[][] rows = {
      {"[]", "0"},
      {Sheets.directedAnswers("o0", "1", "o4", "1"), "6"},
      {Sheets.directedAnswers("o0", "0", "o0", "2", "o0", ""), "15"},
      {Sheets.directedAnswers("o2", "1", "o2", "0"), "6"},
      {Sheets.directedAnswers("o5", "1", "o5", "0", "O0", "1", "o0 ", "1"), "0"},
      {Sheets.repeated(80, "o4", "1"), "400"},
      {Sheets.repeated(80, "o4", "0"), "80"},
      {"[{\"checkItems\":\"o0\"},{\"checkItems\":\"o0\",\"scoreDirection\":1},{\"checkItems\":1,\"scoreDirection\":\"1\"}]", "10"},
    };
    for (String[] row : rows) assertEquals(row[0], row[1], total(row[0]));
  }
}
